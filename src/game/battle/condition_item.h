/*
 * Each effect pairs a magnitude with a countdown and a forced flag, and counts as active while
 * either the countdown or the flag holds. A set keeps one effect per enumerator in an array, so
 * looking one up is plain indexing. The enumerations at the end supply the indices and, through
 * `COUNT`, the array's size.
 */
#pragma once

#include <array>
#include <utility>

#include "foundation/util/active_timer.h"

namespace halvek {

/// A timed status effect: a magnitude and a countdown on the fixed-step clock. It can also be forced on.
template <class T>
class ConditionItem {
public:
    explicit ConditionItem(T type = {}) : Type(type) {}

    bool Active() const { return _forceActive || _timer.Active(); }
    float RemainTime() const { return _timer.RemainTime(); }
    float ElapsedTime() const { return _timer.ElapsedTime(); }
    float GetValueOrDefault(float defaultValue) const { return Active() ? Value : defaultValue; }

    void Set(float duration) { _timer.Start(duration); }
    void Set(float value, float duration) {
        Value = value;
        Set(duration);
    }
    // Lets a weaker source refresh an effect without cutting it short: with 3 seconds left, 2 is
    // ignored and 5 restarts the countdown at 5. `Value` stays as it was.
    void SetIfLongerThan(float duration) {
        if (duration > RemainTime()) Set(duration);
    }
    void SetForceActive(bool active) { _forceActive = active; }

    // `Set` leaves the forced flag alone, so this or `SetForceActive(false)` is needed to end a
    // forced effect.
    void Clear() {
        Value = 0.0f;
        _timer.Stop();
        _forceActive = false;
    }

    T Type;
    /// Outlasts the countdown.
    float Value = 0.0f;

private:
    ActiveTimer _timer{TimerUpdateType::FixedUpdate};
    bool _forceActive = false;
};

/// One item for each value of an enumeration that ends in `COUNT`.
template <class T>
class ConditionItemSet {
public:
    ConditionItemSet() {
        // The array builds its items with a default type, so each gets its own here. This needs
        // enumerators that run from zero without gaps.
        for (std::size_t i = 0; i < _items.size(); ++i) _items[i].Type = static_cast<T>(i);
    }

    // `at` throws for `COUNT` or anything beyond it.
    ConditionItem<T>& GetItem(T idx) { return _items.at(static_cast<std::size_t>(idx)); }
    const ConditionItem<T>& GetItem(T idx) const { return _items.at(static_cast<std::size_t>(idx)); }
    auto& Items() { return _items; }

private:
    std::array<ConditionItem<T>, static_cast<std::size_t>(T::COUNT)> _items;
};

enum class CharacterCondition {
    AttackSpeed,
    AttackPower,
    Invincible,
    Silence,
    SpearThrowSkill,
    SiegeModeSkill,
    COUNT
};
enum class CoreCondition { Defense, Invincible, COUNT };
enum class PartyCondition { DrainLife, TransformClass, COUNT };
enum class MonsterCondition {
    Freeze,
    Stun,
    Silence,
    Sleep,
    BuffMoveSpeed,
    SlowMoveSpeed,
    ArmorPlus,
    ArmorBreak,
    SkillImmune,
    Invincible,
    Defense,
    DamageUp,
    Rage,
    COUNT
};

} // namespace halvek
