#pragma once

#include <tuple>
#include <type_traits>
#include <vector>

#include "foundation/events/event_ex.h"

namespace halvek {

/// Keeps the arguments of each call of an event for as long as it lives.
template <class... Args>
class EventLog {
public:
    explicit EventLog(EventEx::Type<Args...>& event) : _event(event) {
        _event.Add({this, &EventLog::Record});
    }
    ~EventLog() { _event.Delete({this, &EventLog::Record}); }
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    int count() const { return static_cast<int>(calls.size()); }

    std::vector<std::tuple<std::remove_cvref_t<Args>...>> calls;

private:
    void Record(Args... args) { calls.emplace_back(args...); }

    EventEx::Type<Args...>& _event;
};

} // namespace halvek
