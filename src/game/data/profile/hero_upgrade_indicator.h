#pragma once

#include <cstdint>
#include <vector>

#include "foundation/events/event_ex.h"

namespace halvek {

class UnitHero;

/// A hero's badge: whether the player could evolve it now, and which of its upgrades could be bought.
class HeroUpgradeIndicator : public std::enable_shared_from_this<HeroUpgradeIndicator> {
public:
    static inline EventEx::Type<std::shared_ptr<HeroUpgradeIndicator>> onChanged;

    int characterID() const { return m_iCharacterID; }
    bool isEvolvable() const { return m_bEvolvable; }
    int upgradableCount() const { return static_cast<int>(m_lstUpgradableOptions.size()); }
    int evolveOrUpgradeCount() const { return upgradableCount() + (m_bEvolvable ? 1 : 0); }
    bool isEvolveOrUpgradeAvailable() const { return evolveOrUpgradeCount() > 0; }
    bool GetUpgradable(int slot) const;

    /// `coins` are those of the hero's element. The first always raises `onChanged`, the others on a change.
    void InitIndicator(const UnitHero& hero, std::int64_t gold, std::int64_t soul, std::int64_t coins);
    void UpdateEvolvable(const UnitHero& hero, std::int64_t gold, std::int64_t soul);
    void UpdateUpgradable(const UnitHero& hero, std::int64_t coins);

private:
    int m_iCharacterID = 0;
    bool m_bEvolvable = false;
    std::vector<int> m_lstUpgradableOptions;
};

} // namespace halvek
