#pragma once

#include <cstdint>
#include <string>

#include "game/data/types/character_element.h"

namespace halvek {

/// What the balance rows of units and of monsters have in common.
class ICharacterBase {
public:
    virtual ~ICharacterBase() = default;

    virtual int Id() const = 0;
    /// A text id.
    virtual const std::string& charName() const = 0;
    virtual CharacterElement element() const = 0;
    /// A fraction.
    virtual float criticalRate() const = 0;
    /// The whole multiplier of a critical hit.
    virtual float criticalDamage() const = 0;
    virtual float GetAttack(int level) const = 0;
    virtual float GetHP(int level) const = 0;
};

/// The balance row of a soldier or a hero.
class ICharacter : public ICharacterBase {
public:
    virtual int rank() const = 0;
    virtual float charScale() const = 0;
    virtual int maxLevel() const = 0;
    virtual int skillID() const = 0;
    virtual int scoutPrice() const = 0;
    virtual float scoutRate() const = 0;
    /// The price of leaving `level`.
    virtual std::int64_t GetLevelUpGold(int level) const = 0;
    /// With the player's options.
    virtual float GetUnitAttack(int level) const = 0;
    virtual float GetUnitHP(int level) const = 0;
};

} // namespace halvek
