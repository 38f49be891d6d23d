/*
 * Takes the place of an analytics service with plain containers. Events and user properties are
 * stored within the call and can be read back at once, while the dependency check reports
 * `Available` through the queue, at a later frame.
 */
#pragma once

#include <deque>
#include <map>

#include "engine/online/analytics_client.h"
#include "platform/online/next_frame_queue.h"

namespace halvek {

/// Keeps the latest events in memory, and sends nothing anywhere.
class LocalAnalytics : public AnalyticsClient {
public:
    static constexpr std::size_t kKeptEvents = 1000;

    void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
        _later.Post([onChecked] { onChecked(DependencyStatus::Available); });
    }

    void LogEvent(AnalyticsEvent event) override {
        // Dropping before adding keeps the count at 1000 or less: event 1001 pushes out event 1.
        if (_events.size() == kKeptEvents) _events.pop_front();
        _events.push_back(std::move(event));
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        // A repeated name overwrites its earlier value.
        _userProperties[name] = value;
    }

    /// Oldest first.
    const std::deque<AnalyticsEvent>& events() const { return _events; }
    const std::map<std::string, std::string>& userProperties() const { return _userProperties; }

private:
    NextFrameQueue _later;
    std::deque<AnalyticsEvent> _events;
    std::map<std::string, std::string> _userProperties;
};

} // namespace halvek
