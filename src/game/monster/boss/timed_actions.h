/*
 * Declares boss actions that wait and then act, each as a descriptor with the data and a behaviour
 * that runs it. DelayedActionBehaviour holds the shared path: OnExecute starts the timer, OnUpdate
 * asks it, and OnDue does the work once. A subclass that overrides OnExecute or OnUpdate has to
 * call the base's version as well, or its OnDue is not reached. The self-heal stands apart because
 * it has two delays.
 */
#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/due_timer.h"

namespace halvek {

/// An action that does one thing, `Delay` seconds into its item.
template <class Desc>
class DelayedActionBehaviour : public MonsterActionBehaviour {
public:
    DelayedActionBehaviour(GameMonster& monster, const Desc& desc)
        : MonsterActionBehaviour(monster), _desc(desc) {}

    // Starts the wait afresh, so a run stopped before its delay leaves nothing over for the next
    // one.
    void OnExecute() override { _delayTimer.Start(_desc.Delay); }
    void OnUpdate() override {
        if (_delayTimer.TakeIfDue()) OnDue();
    }

protected:
    virtual void OnDue() = 0;

    // Refers to the descriptor without copying it, so the descriptor has to outlive the behaviour.
    const Desc& _desc;

private:
    DueTimer _delayTimer;
};

struct NonTargetableAction : MonsterAction {
    static void Describe(Fields<NonTargetableAction>& fields);

    float Delay = 0.0f;
    // Counted from the end of Delay, not from the start of the run. OnStop can cut it short.
    float Duration = 0.0f;
};

/// Takes the boss out of reach for a while.
class NonTargetableActionBehaviour : public DelayedActionBehaviour<NonTargetableAction> {
public:
    using DelayedActionBehaviour::DelayedActionBehaviour;

    void OnExecute() override;
    void OnUpdate() override;
    // Needed because the action can stop before Duration is over, which would leave the boss out
    // of reach.
    void OnStop() override;

private:
    void OnDue() override;

    DueTimer _durationTimer;
};

struct ScrollScaleAction : MonsterAction {
    static void Describe(Fields<ScrollScaleAction>& fields);

    float Delay = 0.0f;
    float Scale = 0.0f;
};

/// Changes how fast the ground rolls past.
class ScrollScaleActionBehaviour : public DelayedActionBehaviour<ScrollScaleAction> {
public:
    using DelayedActionBehaviour::DelayedActionBehaviour;

private:
    void OnDue() override;
};

struct DamageBuffAction : MonsterAction {
    static void Describe(Fields<DamageBuffAction>& fields);
    std::vector<std::string> GetParticleResources() const override { return {Effect}; }

    float Delay = 0.0f;
    // Handed on when the buff is set; the behaviour does not watch for its end.
    float Duration = 0.0f;
    float Power = 0.0f;
    std::string Effect;
};

class DamageBuffActionBehaviour : public DelayedActionBehaviour<DamageBuffAction> {
public:
    using DelayedActionBehaviour::DelayedActionBehaviour;

private:
    void OnDue() override;
};

struct DefenseBuffAction : MonsterAction {
    static void Describe(Fields<DefenseBuffAction>& fields);
    std::vector<std::string> GetParticleResources() const override { return {Effect}; }

    float Delay = 0.0f;
    float Duration = 0.0f;
    std::string Effect;
};

class DefenseBuffActionBehaviour : public DelayedActionBehaviour<DefenseBuffAction> {
public:
    using DelayedActionBehaviour::DelayedActionBehaviour;

private:
    void OnDue() override;
};

struct SelfHealAction : MonsterAction {
    static void Describe(Fields<SelfHealAction>& fields);
    std::vector<std::string> GetParticleResources() const override { return {Effect}; }

    float HealPercent = 0.0f;
    // Counts from the start of the run, as EffectDelay does, so the effects can come before, with
    // or after the heal.
    float HealDelay = 0.0f;
    std::string Effect;
    // May be empty, and then only Effect is shown.
    std::string ImageEffect;
    float EffectDelay = 0.0f;
};

/// Heals the boss, perhaps back into an earlier phase.
class SelfHealActionBehaviour : public MonsterActionBehaviour {
public:
    SelfHealActionBehaviour(GameMonster& monster, const SelfHealAction& desc)
        : MonsterActionBehaviour(monster), _desc(desc) {}

    void OnExecute() override;
    void OnUpdate() override;

private:
    void ShowEffects();

    const SelfHealAction& _desc;
    DueTimer _healTimer;
    DueTimer _effectTimer;
};

} // namespace halvek
