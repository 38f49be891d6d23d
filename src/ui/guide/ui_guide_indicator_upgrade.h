#pragma once

#include "ui/guide/ui_guide_mission_indicator.h"
#include "ui/upgrade/ui_dashboard_upgrade.h"

namespace halvek {

/// Marks one tab of the upgrade screen until it is chosen.
class UIGuideIndicatorUpgrade : public UIGuideMissionIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorUpgrade>& fields);

    void CloseSilently() override;

private:
    void OnStart() override;
    void Retarget() override { OnMode(UIDashboardUpgrade::selectedUpgradeMode()); }
    void OnMode(UIDashboardUpgrade::UPGRADE_MODE selected);

    UIDashboardUpgrade::UPGRADE_MODE m_eMode = UIDashboardUpgrade::UPGRADE_MODE::NORMAL;
    Ref<Object> m_objModeIndicator;
};

} // namespace halvek
