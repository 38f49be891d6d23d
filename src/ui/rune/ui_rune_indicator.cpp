/*
 * Turns RuneManager's upgradable flag into an indicator count of 1 or 0, observing it from
 * creation to destruction.
 */
#include "ui/rune/ui_rune_indicator.h"

#include "game/meta/rune/rune_manager.h"

namespace halvek {

void UIRuneIndicator::OnCreate() {
    RuneManager::runeUpgradable().AddObserver({this, &UIRuneIndicator::OnUpgradable}, true);
}

void UIRuneIndicator::OnDestroy() {
    RuneManager::runeUpgradable().DelObserver({this, &UIRuneIndicator::OnUpgradable});
}

} // namespace halvek
