#pragma once

#include "ui/upgrade/ui_unit_list_item.h"

namespace halvek {

class UnitNormal;

/// A kind of soldier. Its add button puts one more copy in the team each time; the team bar removes them.
class UIUnitListItemNormal final : public UIUnitListItem {
public:
    void OnClickAddMember() override;

private:
    std::shared_ptr<IUnit> userUnit() const override;
    std::shared_ptr<ICharacter> charData() const override;
    std::shared_ptr<IUnitInstance> unitInstance() const override;
    void UpdateEditing() override;
    void OnStart() override;

    void OnUnitNormalCreated(std::shared_ptr<UnitNormal> unit);

    /// The first copy outside the edited team, or null.
    std::shared_ptr<IUnitInstance> FindWaitingCopy() const;
};

} // namespace halvek
