/*
 * Adapts the list row to soldiers, of which the player may hold several copies. Lookups go to the
 * soldier tables, and team editing works on single copies instead of the character as a whole.
 */
#include "ui/upgrade/ui_unit_list_item_normal.h"

#include "game/data/profile/user_manager.h"

namespace halvek {

void UIUnitListItemNormal::OnClickAddMember() {
    if (const auto copy = FindWaitingCopy()) UserManager::AddTeamMemberToEmptySlot(m_teamEditing, copy);
}

std::shared_ptr<IUnit> UIUnitListItemNormal::userUnit() const {
    return UserManager::GetUnit(characterID());
}

std::shared_ptr<ICharacter> UIUnitListItemNormal::charData() const {
    return HalvekCharNormal::GetData(characterID());
}

std::shared_ptr<IUnitInstance> UIUnitListItemNormal::unitInstance() const {
    const auto unit = UserManager::GetUnit(characterID());
    return unit && !unit->instances().empty() ? unit->instances().front() : nullptr;
}

void UIUnitListItemNormal::UpdateEditing() {
    // Adding needs both a free slot, where index 0 counts as one, and a copy still outside the
    // team. The remove button stays hidden.
    if (m_teamEditing) ShowTeamButtons(m_teamEditing->GetEmptyIndex() >= 0 && FindWaitingCopy(), false);
}

void UIUnitListItemNormal::OnStart() {
    UIUnitListItem::OnStart();
    _subscriptions.Add(UserManager::onUnitNormalCreated, {this, &UIUnitListItemNormal::OnUnitNormalCreated});
}

void UIUnitListItemNormal::OnUnitNormalCreated(std::shared_ptr<UnitNormal> unit) {
    if (IsMine(*unit)) SetLock(false);
}

std::shared_ptr<IUnitInstance> UIUnitListItemNormal::FindWaitingCopy() const {
    const auto unit = UserManager::GetUnit(characterID());
    if (!unit || !m_teamEditing) return nullptr;
    for (const auto& copy : unit->instances()) {
        // Membership is checked per copy, not per character. With three copies and the first in
        // the team, the second is returned.
        if (!m_teamEditing->IsMember(copy)) return copy;
    }
    return nullptr;
}

} // namespace halvek
