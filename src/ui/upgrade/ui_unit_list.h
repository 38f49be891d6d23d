#pragma once

#include "game/data/units/unit_normal.h"
#include "ui/upgrade/ui_unit_list_base.h"
#include "ui/upgrade/ui_unit_list_item.h"

namespace halvek {

/// Every soldier, by rank.
class UIUnitListNormal final : public UIUnitListBase<UnitNormal, UIUnitListItem> {
private:
    using UIUnitListBase::AddUnitItem;
    Ref<UIUnitListItem> AddUnitItem(const std::shared_ptr<ICharacter>& argCharacter) override;
};

/// Every hero: those that the player owns first, from the highest level down.
class UIUnitListHero final : public UIUnitListBase<UnitHero, UIUnitListItem> {
public:
    /// Moves the rows of a full list, and starts over with one that is still filling.
    void Sort();

private:
    Characters SortUnits(Characters argCharacters) const override;
    using UIUnitListBase::AddUnitItem;
    Ref<UIUnitListItem> AddUnitItem(const std::shared_ptr<ICharacter>& argCharacter) override;
    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

} // namespace halvek
