#pragma once

#include "ui/dashboard/ui_dashboard_mode.h"
#include "ui/guide/ui_guide_mission_indicator.h"

namespace halvek {

class UIDashboardMenu;

/// Leads through the menu to one mode of the dashboard. Its marks must lie under its root.
class UIGuideIndicatorDashboardMenu : public UIGuideMissionIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorDashboardMenu>& fields);

    void CloseSilently() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Retarget() override;
    void OnShowMenu(Ref<UIDashboardMenu> menu);
    void OnChangedMode(DASHBOARD_MODE selected);
    void HideMarks();
    /// In the order of the modes.
    std::array<Ref<Object>, 4> ModeMarks() const {
        return {m_objRoom, m_objUpgrade, m_objLaboratory, m_objShop};
    }

    DASHBOARD_MODE m_eMode = DASHBOARD_MODE::ROOM;
    Ref<UIDashboardMenu> m_uiDashboardMenu;
    /// For the folded menu, and for the spread one.
    Ref<Object> m_objMenuButton, m_objMenuRoot;
    Ref<Object> m_objRoom, m_objUpgrade, m_objLaboratory, m_objShop;
};

} // namespace halvek
