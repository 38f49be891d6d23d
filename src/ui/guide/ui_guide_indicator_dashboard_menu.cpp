/*
 * Marks the steps that lead to the dashboard mode in m_eMode. OnShowMenu marks the button of a
 * folded menu or the root of a spread one, and OnChangedMode marks the wanted mode until it is
 * selected. Both answer to events, and Retarget calls them for the current state.
 */
#include "ui/guide/ui_guide_indicator_dashboard_menu.h"

#include "foundation/util/game_object_extensions.h"
#include "ui/dashboard/ui_dashboard_menu.h"
#include "ui/guide/ui_guide_mission.h"

namespace halvek {

void UIGuideIndicatorDashboardMenu::Describe(Fields<UIGuideIndicatorDashboardMenu>& fields) {
    fields.Base<UIGuideMissionIndicator>();
    HALVEK_FIELDS(fields, m_eMode, m_uiDashboardMenu, m_objMenuButton, m_objMenuRoot, m_objRoom, m_objUpgrade,
                  m_objLaboratory, m_objShop);
}

void UIGuideIndicatorDashboardMenu::OnStart() {
    UIGuideMissionIndicator::OnStart();
    _subscriptions.Add(UIDashboardMenu::onShowMenu, {this, &UIGuideIndicatorDashboardMenu::OnShowMenu});
    UIDashboardMode::AddObserverMode({this, &UIGuideIndicatorDashboardMenu::OnChangedMode}, true);
}

void UIGuideIndicatorDashboardMenu::OnDestroy() {
    UIGuideMissionIndicator::OnDestroy();
    // This observer was not added to _subscriptions, so it is taken off by hand.
    UIDashboardMode::DelObserverMode({this, &UIGuideIndicatorDashboardMenu::OnChangedMode});
}

void UIGuideIndicatorDashboardMenu::CloseSilently() {
    UIGuideMissionIndicator::CloseSilently();
    HideMarks();
}

void UIGuideIndicatorDashboardMenu::HideMarks() {
    GameObjectExtensions::SetActiveAll(std::array{m_objMenuButton, m_objMenuRoot}, false);
    GameObjectExtensions::SetActiveAll(ModeMarks(), false);
}

void UIGuideIndicatorDashboardMenu::Retarget() {
    // Both calls below return early when this is not listed, so clearing first leaves no old mark
    // behind.
    HideMarks();
    OnShowMenu(m_uiDashboardMenu);
    OnChangedMode(UIDashboardMode::selectedMode());
}

void UIGuideIndicatorDashboardMenu::OnShowMenu(Ref<UIDashboardMenu> menu) {
    if (!IsListed()) return;
    // No menu counts as a folded one.
    const bool isSpread = menu && menu->isShowMenu();
    GameObjectExtensions::SafeSetActive(m_objMenuButton, !isSpread);
    GameObjectExtensions::SafeSetActive(m_objMenuRoot, isSpread);
    UIGuideMission::HoldDetail(isSpread);
}

void UIGuideIndicatorDashboardMenu::OnChangedMode(DASHBOARD_MODE selected) {
    if (!IsListed()) return;
    if (selected == m_eMode) return GameObjectExtensions::SetActiveAll(ModeMarks(), false);
    // The mode serves as the index, so the order of ModeMarks() has to match the enum.
    GameObjectExtensions::SetActiveIndex(ModeMarks(), m_eMode);
}

} // namespace halvek
