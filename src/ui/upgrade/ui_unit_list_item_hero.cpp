/*
 * Adds the hero parts to the common list row. The base class drives the drawing and calls the
 * overrides here for units, table data and stats, so each one runs the base version first and then
 * adds its own. Copies are drawn apart from the stats, since they also change when heroes are
 * added or converted.
 */
#include "ui/upgrade/ui_unit_list_item_hero.h"

#include "foundation/util/game_object_extensions.h"
#include "game/data/profile/user_manager.h"
#include "ui/upgrade/ui_evolve_stars.h"
#include "ui/upgrade/ui_hero_up_indicator.h"

#include <numeric>

namespace halvek {

void UIUnitListItemHero::Describe(Fields<UIUnitListItemHero>& fields) {
    fields.Base<UIUnitListItem>();
    HALVEK_FIELDS(fields, m_objRanks, m_uiEvolveStar, m_txtTotalOptLevel, m_txtAmount, m_uiUpgradeIndicator);
}

std::shared_ptr<IUnit> UIUnitListItemHero::userUnit() const {
    return UserManager::GetHero(characterID());
}

std::shared_ptr<ICharacter> UIUnitListItemHero::charData() const {
    return HalvekCharHero::GetData(characterID());
}

std::shared_ptr<IUnitInstance> UIUnitListItemHero::unitInstance() const {
    return UserManager::GetHero(characterID());
}

void UIUnitListItemHero::SetUnit(const IUnit& argUnit) {
    UIUnitListItem::SetUnit(argUnit);
    // Has to follow the base call, which goes through SetCharacter and clears the amount there.
    ShowAmount(argUnit.amount());
    // Options are numbered from 1, so 0 names none of them.
    if (m_uiUpgradeIndicator) m_uiUpgradeIndicator->SetCharacter(argUnit.characterID(), 0);
}

void UIUnitListItemHero::SetCharacter(const ICharacter& argCharData) {
    UIUnitListItem::SetCharacter(argCharData);
    ShowAmount(0);
    GameObjectExtensions::SetActiveIndex(m_objRanks, Unit::GetRankType(argCharData.rank()));
}

void UIUnitListItemHero::SetStat(const IUnit& argUnit) {
    UIUnitListItem::SetStat(argUnit);
    // IUnit is the view shared with soldiers, so grade and option levels are read from the hero
    // itself.
    const Hero hero = UserManager::GetHero(argUnit.characterID());
    if (!hero) return;

    const HeroOptionLevels levels = hero->optionLevels();
    if (m_uiEvolveStar) m_uiEvolveStar->SetEvolveGrade(hero->evolveGrade());
    if (m_txtTotalOptLevel)
        m_txtTotalOptLevel->SetText(std::to_string(std::reduce(levels.begin(), levels.end())));
}

void UIUnitListItemHero::OnUnitHeroOpened(Hero argUnit) {
    UIUnitListItem::OnUnitHeroOpened(argUnit);
    // Stats are refreshed for any opened hero, but only its own row is set up anew, which removes
    // the lock.
    if (IsMine(*argUnit)) Initialize(argUnit);
}

void UIUnitListItemHero::OnUnitEvolve(Hero argUnit) {
    UIUnitListItem::OnUnitEvolve(argUnit);
    OnAmountChanged(argUnit);
}

void UIUnitListItemHero::OnStart() {
    UIUnitListItem::OnStart();
    // These join the base class's subscriptions, so its OnDestroy clears them too.
    _subscriptions.Add(UserManager::onUnitHeroAdded, {this, &UIUnitListItemHero::OnAmountChanged});
    _subscriptions.Add(UserManager::onUnitHeroConversion, {this, &UIUnitListItemHero::OnAmountChanged});
}

void UIUnitListItemHero::OnAmountChanged(Hero hero) {
    if (IsMine(*hero)) ShowAmount(hero->amount());
}

void UIUnitListItemHero::ShowAmount(int amount) {
    // A single copy or none leaves the label empty; two copies read "x2".
    if (m_txtAmount) m_txtAmount->SetText(amount < 2 ? std::string() : Format("x{0}", amount));
}

} // namespace halvek
