#pragma once

#include "framework/cloud/cloud_value.h"

namespace halvek {

/// A cloud date; its local copy is the date's ticks.
class CloudValueDateTime final : public PlainCloudValue<DateTime> {
public:
    CloudValueDateTime(std::string key, ConflictRule rule, DateTime value, DateTime defaultValue);

    static void PushLocalDateTime(const std::string& newKey, DateTime newValue);
    static DateTime PullLocalDateTime(const std::string& newKey, DateTime defaultValue);

    DateTime value() const override { return m_localValue; }
    void Assign(DateTime newValue) override { m_localValue = newValue; }

private:
    DateTime m_localValue;
};

} // namespace halvek
