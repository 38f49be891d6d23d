/*
 * Two buttons that each write a shared setting and draw themselves from it. A click changes only
 * the value, and the observer then updates the objects, so a change made elsewhere shows on the
 * button as well. Each observer is added in OnStart and removed in OnDestroy with the same object
 * and method.
 */
#include "ui/hud/hud_switches.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "ui/hud/ui_damage_rank.h"

namespace halvek {

void UIButtonAuto::Describe(Fields<UIButtonAuto>& fields) {
    HALVEK_FIELDS(fields, m_objActive);
    HALVEK_ACTIONS(fields, OnClickAuto);
}

void UIButtonAuto::OnClickAuto() {
    UserManager::isAutoPlay().SetValue(!UserManager::isAutoPlay().Value());
}

void UIButtonAuto::OnStart() {
    UserManager::isAutoPlay().AddObserver({this, &UIButtonAuto::OnAutoPlay}, true);
}

void UIButtonAuto::OnDestroy() {
    UserManager::isAutoPlay().DelObserver({this, &UIButtonAuto::OnAutoPlay});
}

void UIButtonAuto::OnAutoPlay(const ObEncBool& value) {
    GameObjectExtensions::SafeSetActive(m_objActive, value.Value());
}

void UIButtonDamageMeter::Describe(Fields<UIButtonDamageMeter>& fields) {
    HALVEK_FIELDS(fields, m_objOn, m_objOff);
    HALVEK_ACTIONS(fields, OnClickShowMeter);
}

// The wanted state comes with the click instead of being toggled, so repeating a click asks for
// the same state again.
void UIButtonDamageMeter::OnClickShowMeter(bool show) {
    UIDamageRank::isShowMeter.SetValue(show);
}

void UIButtonDamageMeter::OnStart() {
    UIDamageRank::isShowMeter.Subscribe({this, &UIButtonDamageMeter::OnShowMeter}, true);
}

void UIButtonDamageMeter::OnDestroy() {
    UIDamageRank::isShowMeter.Unsubscribe({this, &UIButtonDamageMeter::OnShowMeter});
}

void UIButtonDamageMeter::OnShowMeter(bool show) {
    // The two objects are opposites, so one of them shows at a time.
    GameObjectExtensions::SafeSetActive(m_objOn, show);
    GameObjectExtensions::SafeSetActive(m_objOff, !show);
}

} // namespace halvek
