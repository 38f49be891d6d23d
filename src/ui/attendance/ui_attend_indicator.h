/*
 * Declares a claim badge that answers its base class's CountWaiting with 0 or 1.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/mission/mission_indicators.h"

namespace halvek {

struct HalvekAttendance;

/// The badge for today's attendance gift.
class UIAttendIndicator : public UIClaimIndicator {
public:
    int GetAttendCount() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    int CountWaiting() override { return GetAttendCount(); }
    // The attended day is ignored, since a refresh reads today's state afresh.
    void OnAttendDay(const HalvekAttendance&) { Refresh(); }

    Subscriptions _subscriptions;
};

} // namespace halvek
