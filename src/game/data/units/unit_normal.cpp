/*
 * Builds a soldier kind from its table row and keeps the list of its copies. Adding, removing and
 * finding all rest on comparing keys, so a copy is recognised by its GUID and character and not by
 * its address. The overloads that take a figure reduce it to its key first and answer false for
 * null.
 */
#include "game/data/units/unit_normal.h"

#include <algorithm>

#include "foundation/util/debug.h"
#include "game/data/tables/character.h"

namespace halvek {

void UnitNormal::Describe(Fields<UnitNormal>& fields) {
    fields.Base<Unit>();
    HALVEK_FIELDS(fields, m_lstInstances);
}

std::shared_ptr<UnitNormal> UnitNormal::CreateUnit(const SoldierRow& row) {
    if (!row) return nullptr;
    if (!Character::GetData(row->Key)) {
        DebugEmpty::LogErrorFormat("UnitNormal.CreateUnit() is failed! - Character({0}) is not exist",
                                   row->Key);
        return nullptr;
    }
    return std::make_shared<UnitNormal>(row->Key);
}

std::shared_ptr<ICharacter> UnitNormal::halvekCharData() const {
    return HalvekCharNormal::GetData(characterID());
}

bool UnitNormal::isMergeHero() const {
    return HalvekCharNormalExtensions::IsMergeHero(HalvekCharNormal::GetData(characterID()));
}

std::shared_ptr<UnitInstance> UnitNormal::AddInstance(Vector2 position) {
    // A game relaunched with the same seed draws the ids that it has already saved.
    std::shared_ptr<UnitInstance> instance;
    // Each pass builds a new instance and so draws a new GUID, until no listed copy has the same
    // key.
    do {
        instance = std::make_shared<UnitInstance>(characterID(), position);
    } while (ContainsInstance(instance));

    m_lstInstances.push_back(instance);
    return instance;
}

bool UnitNormal::DelInstance(const UnitInstanceKey& key) {
    // The projection calls `GetKey` through every pointer it visits, so the list must hold no
    // null. `OnAfterRead` strips nulls for this reason.
    const auto found = std::ranges::find(m_lstInstances, key, &UnitInstance::GetKey);
    if (found == m_lstInstances.end()) return false;
    m_lstInstances.erase(found);
    return true;
}

bool UnitNormal::DelInstance(const std::shared_ptr<UnitInstance>& instance) {
    return instance && DelInstance(instance->GetKey());
}

std::shared_ptr<UnitInstance> UnitNormal::GetInstance(const UnitInstanceKey& key) const {
    const auto found = std::ranges::find(m_lstInstances, key, &UnitInstance::GetKey);
    return found == m_lstInstances.end() ? nullptr : *found;
}

bool UnitNormal::ContainsInstance(const std::shared_ptr<IUnitInstance>& figure) const {
    return figure && GetInstance(figure->GetKey());
}

} // namespace halvek
