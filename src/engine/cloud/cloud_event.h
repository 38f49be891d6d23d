#pragma once

#include "engine/core/handler.h"

#include <algorithm>
#include <vector>

namespace halvek {

/// A notification of the cloud service. A handler is listed once, and may remove itself while it runs.
template <class... Args>
class CloudEvent {
public:
    using Listener = Handler<void(Args...)>;

    void Add(Listener listener) {
        if (std::ranges::count(_listeners, listener) == 0) _listeners.push_back(std::move(listener));
    }
    void Remove(const Listener& listener) { std::erase(_listeners, listener); }

    void Invoke(Args... args) const {
        for (const Listener& listener : CopyOf(_listeners)) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

} // namespace halvek
