#pragma once

#include "foundation/events/event_ex.h"

#include <vector>

namespace halvek {

/// Remembers what a listener has subscribed to, so that one with many events need not list them twice. The
/// owner calls `Clear` when it is destroyed; slots and values must last until then.
class Subscriptions {
public:
    template <class Slot>
    void Add(Slot& slot, const typename Slot::Callback& handler) {
        if (slot.Add(handler)) _undo.emplace_back([&slot, handler] { slot.Delete(handler); });
    }

    template <class Observable>
    void Observe(Observable& value, const typename Observable::Observer& observer, bool callNow) {
        value.AddObserver(observer, callNow);
        _undo.emplace_back([&value, observer] { value.DelObserver(observer); });
    }

    void Clear() {
        for (const EventEx::On<>& undo : std::exchange(_undo, {})) undo();
    }

private:
    std::vector<EventEx::On<>> _undo;
};

} // namespace halvek
