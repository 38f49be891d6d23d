#pragma once

#include "foundation/events/event_ex.h"
#include "game/data/tables/halvek_char_hero.h"
#include "game/data/tables/halvek_char_normal.h"
#include "game/data/types/unit_rank.h"

namespace halvek {

struct Character;

/// A character that the player owns. Its stats include the player's options.
class IUnit {
public:
    virtual ~IUnit() = default;

    virtual bool isNormalUnit() const = 0;
    virtual bool isHeroUnit() const = 0;
    virtual int characterID() const = 0;
    virtual int level() const = 0;
    /// Null when the table has no row; the unit then has no name, rank or element, and stats of 0.
    virtual std::shared_ptr<ICharacter> halvekCharData() const = 0;
    virtual int amount() const = 0;
    virtual std::string name() const = 0;
    virtual int rank() const = 0;
    virtual UNIT_RANK rankType() const = 0;
    virtual CharacterElement element() const = 0;
    virtual float attackPower() const = 0;
    virtual float hitPoint() const = 0;
    virtual float criticalRate() const = 0;
    virtual float criticalDamage() const = 0;
    virtual float GetAttackPower(int level) const = 0;
    virtual float GetHitPoint(int level) const = 0;
};

/// The base of soldiers and heroes. A unit changes only itself: the profile takes the price and saves it.
class Unit : public IUnit, public std::enable_shared_from_this<Unit> {
public:
    using SoldierRow = std::shared_ptr<HalvekCharNormal>;
    using HeroRow = std::shared_ptr<HalvekCharHero>;

    static inline EventEx::Type<std::shared_ptr<Unit>> onLevelUp;

    static void Describe(Fields<Unit>& fields);

    /// The hero row of that id, else the soldier row, else null.
    static std::shared_ptr<ICharacter> GetCharacterData(int characterId);
    static UNIT_RANK GetRankType(int rank);

    /// The stats that a unit would have with the player's options; 0 without a row.
    static float GetUnitAttack(const SoldierRow& row, int level);
    static float GetUnitHP(const SoldierRow& row, int level);
    static float GetUnitAttack(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options);
    static float GetUnitHP(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options);
    static float GetUnitCritRate(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options);
    static float GetUnitCritDMG(const HeroRow& row, int level, int evolve, const HeroOptionLevels& options);

    int characterID() const override { return m_iCharacterID; }
    int level() const final { return m_iLevel; }
    std::string name() const final;
    int rank() const final;
    UNIT_RANK rankType() const final { return GetRankType(rank()); }
    CharacterElement element() const final;
    float attackPower() const override { return GetAttackPower(m_iLevel); }
    float hitPoint() const override { return GetHitPoint(m_iLevel); }
    float criticalRate() const override;
    float criticalDamage() const override;
    float GetAttackPower(int level) const override;
    float GetHitPoint(int level) const override;

    std::shared_ptr<Character> characterData() const;

    /// Adds all of the levels or, when that would pass the maximum, none.
    bool LevelUp(int add);

protected:
    explicit Unit(int characterId) : m_iCharacterID(characterId) {}

private:
    int m_iLevel = 1;
    int m_iCharacterID;
};

/// Null has no critical hits and a maximum level of 0. A unit's criticals include all that the player has
/// bought for it; a row's are the bare ones.
namespace UnitExtensions {

float GetMaxLevel(const std::shared_ptr<ICharacter>& row);
bool CheckCritical(const std::shared_ptr<ICharacterBase>& row);
bool CheckCritical(const std::shared_ptr<IUnit>& unit);
float GetCriticalDamage(const std::shared_ptr<ICharacterBase>& row);
float GetCriticalDamage(const std::shared_ptr<IUnit>& unit);

} // namespace UnitExtensions

} // namespace halvek
