#pragma once

#include "engine/tween/tween.h"
#include "game/data/types/character_element.h"
#include "game/stage/pickups/item_drop.h"

#include <optional>

namespace halvek {

/// A pickup that lands with a pulse and drifts on until a character comes for it. Each kind below adds what
/// taking it does.
class BuffItemDrop : public ItemDrop {
public:
    /// Empty when the pool has no template of that name.
    static Ref<BuffItemDrop> Spawn(GameController& controller, const std::string& prefabName,
                                   const Vector3& pos, float spreadX, bool isBounceBack);

    /// A spread of 0 stands for the usual one. `isBounceBack` is for a drop that a hit knocks far away.
    void Init(float spreadX, bool isBounceBack);

protected:
    void OnAwakeEvent() override;
    void OnDespawnedEvent() override { _scalePulse.Pause(); }
    void ProcessNormalMovement() override { AdvanceToss(); }

private:
    Tween _scalePulse;
};

/// Mends the tank by a share of its own hit points.
class CoreHealItemDrop : public BuffItemDrop {
public:
    static void Describe(Fields<CoreHealItemDrop>& fields);

    float HealPercent = 0.0f;

protected:
    void OnTaken(Transform& character) override;
};

/// Holds the values of a power-up, and by itself gives none.
class PowerUpItemDrop : public BuffItemDrop {
public:
    static void Describe(Fields<PowerUpItemDrop>& fields);

    float Duration = 0.0f;
    float FireSpeedMultiplier = 1.0f;
    float AttackPowerMultiplier = 1.0f;
    Ref<ParticleSystem> UseEffect;
    Ref<ParticleSystem> DurationEffect;
};

/// Has no effect: the party has no power-ups that add up.
class PartyPowerUpItemDrop : public BuffItemDrop {
public:
    static void Describe(Fields<PartyPowerUpItemDrop>& fields);

    int Count = 0;
};

/// Makes the characters of one element faster and stronger for a while.
class ElementPowerUpItemDrop : public PowerUpItemDrop {
public:
    static void Describe(Fields<ElementPowerUpItemDrop>& fields);

    CharacterElement Element{};

protected:
    void OnTaken(Transform& character) override;

private:
    void ShowDurationEffect() const;
};

/// Gives the first character whose active skill is used up its uses back.
class SkillRecoveryItemDrop : public BuffItemDrop {
protected:
    void OnTaken(Transform& character) override;
    virtual bool Serves(CharacterElement) const { return true; }
};

/// The same among the characters of one element.
class ElementSkillRecoveryItemDrop : public SkillRecoveryItemDrop {
public:
    static void Describe(Fields<ElementSkillRecoveryItemDrop>& fields);

    CharacterElement Element{};

protected:
    bool Serves(CharacterElement element) const override { return element == Element; }
};

/// Races through the next waves.
class SkipWaveItemDrop : public BuffItemDrop {
public:
    static void Describe(Fields<SkipWaveItemDrop>& fields);

    int Count = 0;

protected:
    void OnTaken(Transform& character) override;
};

} // namespace halvek
