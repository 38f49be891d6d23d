/*
 * Keeps a lock and an indicator in step with two observed values of `DungeonManager`, and opens
 * the dungeon list on a click. The lock is only a picture here: the click is passed on even when
 * locked, and `UIDowDungeon::Open` turns it down.
 */
#include "ui/dungeon/ui_button_dungeon.h"

#include "engine/core/format.h"
#include "framework/time/time_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/dungeon/ui_dow_dungeon.h"
#include "ui/system/ui_system_popup.h"

namespace halvek {

void UIButtonDungeon::Describe(Fields<UIButtonDungeon>& fields) {
    HALVEK_FIELDS(fields, m_objLock, m_txtOpenLevel, m_objIndicator);
    HALVEK_ACTIONS(fields, OnClickEnter);
}

void UIButtonDungeon::OnClickEnter() {
    // The list depends on the day and on daily counts, so with an expired server time the player
    // gets a message instead.
    if (TimeManager::isExpiredServerTime()) {
        UISystemPopup::OpenMessage("TXT_SERVER_TIME_IS_EXPIRED");
    } else {
        UIDowDungeon::RequestOpen();
    }
}

void UIButtonDungeon::OnCreate() {
    Show::Text(m_txtOpenLevel, Format("Lv. {0}", DungeonManager::DUNGEON_OPEN_LEVEL));
    // Both observers ask for a call at once, which gives the lock and the indicator their first
    // state.
    DungeonManager::isDungeonOpen().AddObserver({this, &UIButtonDungeon::OnDungeonOpen}, true);
    DungeonManager::isExistEnterableDungeon().AddObserver({this, &UIButtonDungeon::OnEnterable}, true);
}

void UIButtonDungeon::OnDestroy() {
    DungeonManager::isDungeonOpen().DelObserver({this, &UIButtonDungeon::OnDungeonOpen});
    DungeonManager::isExistEnterableDungeon().DelObserver({this, &UIButtonDungeon::OnEnterable});
}

void UIButtonDungeon::OnDungeonOpen(const ObBool& isOpen) {
    Show::If(m_objLock, !isOpen.Value());
}

void UIButtonDungeon::OnEnterable(const ObBool& isEnterable) {
    Show::If(m_objIndicator, isEnterable.Value());
}

} // namespace halvek
