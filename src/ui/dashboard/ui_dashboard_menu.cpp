/*
 * Turns menu clicks into a change of the shared dashboard mode or into a side popup. Mode clicks
 * write only to `UIDashboardMode`; the change comes back through `OnChangedMode`, which moves the
 * mark and folds or spreads the menu. The menu thus also follows mode changes made elsewhere. Side
 * popups leave the mode alone and just fold the menu.
 */
#include "ui/dashboard/ui_dashboard_menu.h"
#include "ui/attendance/ui_attendance.h"
#include "ui/mail/ui_mail.h"
#include "ui/mission/ui_daily_mission.h"
#include "ui/notice/ui_notice.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "ui/framework/ui_help.h"
#include "ui/options/ui_option_base.h"

namespace halvek {

void UIDashboardMenu::Describe(Fields<UIDashboardMenu>& fields) {
    HALVEK_FIELDS(fields, m_objMenuButton, m_objMenuSpread, m_objLaboratoryLock, m_objExploreLock,
                  m_objSelectedMarks);
    HALVEK_ACTIONS(fields, OnClickMenu, OnClickRoom, OnClickUpgrade, OnClickShop, OnClickAchievement,
                   OnClickLaboratory, OnClickExplore, OnClickAttendance, OnClickDailyMission, OnClickOption,
                   OnClickHelp, OnClickNotice, OnClickMail);
}

// The flag and both objects are set before the event is raised, so a listener that asks
// `isShowMenu` gets the new state.
void UIDashboardMenu::ShowMenu(bool argShow) {
    m_bSpread = argShow;
    GameObjectExtensions::SafeSetActive(m_objMenuSpread, argShow);
    GameObjectExtensions::SafeSetActive(m_objMenuButton, !argShow);
    onShowMenu.Call(this);
}

// The player can spread the menu while already in `ROOM`. Folding it here does not depend on the
// mode having changed.
void UIDashboardMenu::OnClickRoom() {
    UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::ROOM);
    ShowMenu(false);
}

// While the laboratory is not available the click does nothing, and the selected mode stays.
void UIDashboardMenu::OnClickLaboratory() {
    if (UserManager::isLabAvailable()) UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::LABORATORY);
}

void UIDashboardMenu::OnClickExplore() {
    if (ExploreManager::isAvailable()) UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::EXPLORE);
}

void UIDashboardMenu::OnClickAttendance() {
    OpenAndFold<UIAttendance>();
}

void UIDashboardMenu::OnClickDailyMission() {
    OpenAndFold<UIDailyMission>();
}

void UIDashboardMenu::OnClickOption() {
    OpenAndFold<UIOptionBase>();
}

void UIDashboardMenu::OnClickHelp() {
    OpenAndFold<UIHelp>();
}

void UIDashboardMenu::OnClickNotice() {
    OpenAndFold<UINotice>();
}

void UIDashboardMenu::OnClickMail() {
    OpenAndFold<UIMail>();
}

void UIDashboardMenu::OnStart() {
    // The `true` asks for a call at once, so the marks, the fold and the locks are right from the
    // start and not only after the first change.
    UIDashboardMode::AddObserverMode({this, &UIDashboardMenu::OnChangedMode}, true);
    UserManager::isLabOpened().AddObserver({this, &UIDashboardMenu::OnLabOpened}, true);
    ExploreManager::isOpened().AddObserver({this, &UIDashboardMenu::OnExploreOpened}, true);
}

void UIDashboardMenu::OnDestroy() {
    UIDashboardMode::DelObserverMode({this, &UIDashboardMenu::OnChangedMode});
    UserManager::isLabOpened().DelObserver({this, &UIDashboardMenu::OnLabOpened});
    ExploreManager::isOpened().DelObserver({this, &UIDashboardMenu::OnExploreOpened});
}

// The mode's number is the index of its mark: `SHOP` is 3 and lights the fourth. Reordering the
// enum means reordering the authored list.
void UIDashboardMenu::OnChangedMode(DASHBOARD_MODE mode) {
    GameObjectExtensions::SetActiveIndex(m_objSelectedMarks, mode);
    ShowMenu(mode != DASHBOARD_MODE::ROOM);
}

void UIDashboardMenu::OnLabOpened(const ObEncBool& opened) {
    GameObjectExtensions::SafeSetActive(m_objLaboratoryLock, !opened.Value());
}

void UIDashboardMenu::OnExploreOpened(const ObEncBool& opened) {
    GameObjectExtensions::SafeSetActive(m_objExploreLock, !opened.Value());
}

} // namespace halvek
