/*
 * Feeds two badges from the upgrade records of heroes: one counts for a single hero, the other
 * turns on when some hero has something to buy. Both listen to the same change event and also
 * fetch a first state themselves, without waiting for a change.
 */
#include "ui/upgrade/ui_hero_up_indicator.h"

#include "game/data/profile/user_manager.h"

namespace halvek {

void UIHeroUpIndicator::Describe(Fields<UIHeroUpIndicator>& fields) {
    fields.Base<UIBaseIndicator>();
    HALVEK_FIELDS(fields, m_bEvolvable, m_bUpgradable);
}

void UIHeroUpIndicator::SetCharacter(int argCharID, int argOptionNo) {
    m_iCharacterID = argCharID;
    m_iOptionNo = argOptionNo;
    // Reset first, because OnRecord leaves the count alone when the hero has no record.
    UpdateCount(0);
    if (argCharID <= 0) return;

    HeroUpgradeIndicator::onChanged.Add({this, &UIHeroUpIndicator::OnRecord});
    OnRecord(UserManager::GetHeroUpgradeIndicator(argCharID));
}

void UIHeroUpIndicator::OnDestroy() {
    HeroUpgradeIndicator::onChanged.Delete({this, &UIHeroUpIndicator::OnRecord});
}

void UIHeroUpIndicator::OnRecord(std::shared_ptr<HeroUpgradeIndicator> record) {
    if (!record || record->characterID() != m_iCharacterID) return;

    const int evolutions = record->isEvolvable() ? 1 : 0;
    const int options =
        m_iOptionNo <= 0 ? record->upgradableCount() : int{record->GetUpgradable(m_iOptionNo)};
    // An evolvable hero with 2 upgradable options counts 3 with both flags on; bound to one
    // upgradable option, it counts 2.
    UpdateCount((m_bEvolvable ? evolutions : 0) + (m_bUpgradable ? options : 0));
}

void UIAllHeroUpIndicator::OnCreate() {
    HeroUpgradeIndicator::onChanged.Add({this, &UIAllHeroUpIndicator::OnRecord});
    OnRecord(nullptr);
}

void UIAllHeroUpIndicator::OnDestroy() {
    HeroUpgradeIndicator::onChanged.Delete({this, &UIAllHeroUpIndicator::OnRecord});
}

void UIAllHeroUpIndicator::OnRecord(std::shared_ptr<HeroUpgradeIndicator>) {
    // The record that changed is ignored: one hero may have nothing left to buy while another
    // still has, so the answer covers them all.
    UpdateCount(UserManager::isExistEvolveOrUpgradableHeroes() ? 1 : 0);
}

} // namespace halvek
