#pragma once

#include "foundation/values/observable_type.h"
#include "ui/framework/ui_base_indicator.h"

namespace halvek {

/// Counts the timed offers that are open.
class UILimitPeriodIndicator : public UIBaseIndicator {
private:
    void OnStart() override;
    void OnDestroy() override;
};

/// Counts the days of season reward that wait to be collected.
class UISeasonRewardIndicator : public UIBaseIndicator {
private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPastDays(const ObInt& days) { UpdateCount(days.Value()); }
};

} // namespace halvek
