/*
 * Declares a badge that is either on or off. It starts at 0 and is not updated again until the
 * profile has loaded.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"
#include "ui/framework/ui_base_indicator.h"

namespace halvek {

/// The badge for a player-level reward that can be taken.
class UIPlayerLvRewardIndicator : public UIBaseIndicator {
public:
    void OnPlayerLevel(const ObEncInt& level);
    void OnPlayerRewardLevel(const ObEncInt& level);
    // Equal levels count as reached. The result is 1 however many rewards wait: level 9 with next
    // reward 4 still gives 1.
    void ApplyRewardLevel() { UpdateCount(m_iPlayerLevel >= m_iNextRewardLevel ? 1 : 0); }

private:
    void OnCreate() override { UpdateCount(0); }
    void OnStart() override;
    // Drops the load event and both level observers together.
    void OnDestroy() override { _subscriptions.Clear(); }
    void OnLoadComplete();

    int m_iPlayerLevel = 0;
    int m_iNextRewardLevel = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
