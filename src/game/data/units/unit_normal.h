#pragma once

#include "game/data/units/unit.h"
#include "game/data/units/unit_instance.h"

namespace halvek {

/// A kind of soldier: one level shared by all of its copies. It stays when the last copy is merged away.
class UnitNormal final : public Unit {
public:
    static void Describe(Fields<UnitNormal>& fields);

    /// Null without a row, or when the soldier has no `Character`.
    static std::shared_ptr<UnitNormal> CreateUnit(const SoldierRow& row);

    explicit UnitNormal(int characterId = 0) : Unit(characterId) {}

    bool isNormalUnit() const override { return true; }
    bool isHeroUnit() const override { return false; }
    std::shared_ptr<ICharacter> halvekCharData() const override;
    int amount() const override { return static_cast<int>(m_lstInstances.size()); }

    bool isMergeHero() const;
    const std::vector<std::shared_ptr<UnitInstance>>& instances() const { return m_lstInstances; }

    std::shared_ptr<UnitInstance> AddInstance(Vector2 position);
    bool DelInstance(const UnitInstanceKey& key);
    bool DelInstance(const std::shared_ptr<UnitInstance>& instance);
    std::shared_ptr<UnitInstance> GetInstance(const UnitInstanceKey& key) const;
    bool ContainsInstance(const std::shared_ptr<IUnitInstance>& figure) const;

    void OnAfterRead() { std::erase(m_lstInstances, nullptr); }

private:
    std::vector<std::shared_ptr<UnitInstance>> m_lstInstances;
};

} // namespace halvek
