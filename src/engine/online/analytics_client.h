#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace halvek {

struct AnalyticsParameter {
    bool operator==(const AnalyticsParameter&) const = default;

    std::string name;
    std::variant<std::string, std::int64_t, double> value;
};

struct AnalyticsEvent {
    bool operator==(const AnalyticsEvent&) const = default;

    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

enum class DependencyStatus { Available, Unavailable };

/// Takes what the game reports about itself.
class AnalyticsClient {
public:
    virtual ~AnalyticsClient() = default;

    /// Answers later, from any thread. The other online services wait for this too.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void LogEvent(AnalyticsEvent event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace halvek
