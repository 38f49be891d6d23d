#pragma once

#include "game/data/units/unit.h"
#include "game/data/units/unit_instance.h"

namespace halvek {

/// A hero: a single figure however many copies are held, with an evolve grade and five upgrade slots.
/// What its grade and slots give is part of the live option totals.
class UnitHero final : public Unit, public IUnitInstance {
public:
    static inline EventEx::Type<std::shared_ptr<UnitHero>> onNotEnoughUnit;
    static inline EventEx::Type<std::shared_ptr<UnitHero>> onEvolve;
    /// The hero and the slot.
    static inline EventEx::Type<std::shared_ptr<UnitHero>, int> onUpgradeOption;

    static void Describe(Fields<UnitHero>& fields);

    /// Also adds the new hero's options to the totals. Null when it has no `Character`.
    static std::shared_ptr<UnitHero> CreateUnit(int characterId);

    explicit UnitHero(int characterId = 0) : Unit(characterId) {}

    bool isNormalUnit() const override { return false; }
    bool isHeroUnit() const override { return true; }
    int characterID() const override { return Unit::characterID(); }
    std::shared_ptr<ICharacter> halvekCharData() const override { return heroData(); }
    int amount() const override { return m_iAmount; }
    float criticalRate() const override;
    float criticalDamage() const override;
    float GetAttackPower(int level) const override;
    float GetHitPoint(int level) const override;

    std::string uniqueID() const override { return {}; }
    Vector2 position() const override { return _position; }
    void SetPosition(Vector2 position) override { _position = position; }
    Vector2 positionPrev() const override { return _positionPrev; }
    void SetPositionPrev(Vector2 position) override { _positionPrev = position; }
    std::shared_ptr<Unit> GetUserUnit() const override;
    UnitInstanceKey key() const { return GetKey(); }

    HeroRow heroData() const { return HalvekCharHero::GetData(characterID()); }
    int evolveGrade() const { return m_iEvolve; }
    int optionUpgrade1() const { return m_iOptionUp1; }
    int optionUpgrade2() const { return m_iOptionUp2; }
    int optionUpgrade3() const { return m_iOptionUp3; }
    int optionUpgrade4() const { return m_iOptionUp4; }
    int optionUpgrade5() const { return m_iOptionUp5; }
    HeroOptionLevels optionLevels() const;
    /// 0 and none for a slot outside 1 to 5.
    int GetOptionLevel(int slot) const;
    std::optional<OptionUpgradeData> GetOptionUpgradeData(int slot) const;

    /// Neither checks the count: the profile does.
    void AddAmount(int copies);
    void Conversion(int copies) { m_iAmount -= copies; }

    /// Adds all that the hero gives to the option totals.
    void InitOptions() const;
    /// Uses up the copies that the grade's price asks for, even the last one.
    bool Evolve();
    bool UpgradeOption(int slot);

private:
    std::shared_ptr<UnitHero> Shared() { return std::static_pointer_cast<UnitHero>(shared_from_this()); }

    int m_iAmount = 1;
    int m_iEvolve = 1;
    int m_iOptionUp1 = 0, m_iOptionUp2 = 0, m_iOptionUp3 = 0, m_iOptionUp4 = 0, m_iOptionUp5 = 0;
    Vector2 _position{};
    Vector2 _positionPrev{};
};

} // namespace halvek
