/*
 * Declares the list row for heroes. Its overrides are private because the base class calls them
 * through its own virtual functions.
 */
#pragma once

#include "ui/upgrade/ui_unit_list_item.h"

namespace halvek {

class UIEvolveStars;
class UIHeroUpIndicator;

/// A hero's row adds its rank, stars, option levels, copies and upgrade badge.
class UIUnitListItemHero final : public UIUnitListItem {
public:
    static void Describe(Fields<UIUnitListItemHero>& fields);

private:
    std::shared_ptr<IUnit> userUnit() const override;
    std::shared_ptr<ICharacter> charData() const override;
    std::shared_ptr<IUnitInstance> unitInstance() const override;
    void SetUnit(const IUnit& argUnit) override;
    void SetCharacter(const ICharacter& argCharData) override;
    void SetStat(const IUnit& argUnit) override;
    void OnUnitHeroOpened(Hero argUnit) override;
    void OnUnitEvolve(Hero argUnit) override;
    void OnStart() override;

    // Serves additions, conversions and evolution alike, and ignores heroes of other rows.
    void OnAmountChanged(Hero hero);
    void ShowAmount(int amount);

    // One of these is picked by the index that GetRankType gives, so their order must follow it.
    std::vector<Ref<Object>> m_objRanks;
    Ref<UIEvolveStars> m_uiEvolveStar;
    Ref<Label> m_txtTotalOptLevel;
    Ref<Label> m_txtAmount;
    Ref<UIHeroUpIndicator> m_uiUpgradeIndicator;
};

} // namespace halvek
