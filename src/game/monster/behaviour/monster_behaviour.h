#pragma once

#include "game/monster/game_monster.h"

namespace halvek {

/// The base of the descriptors in a row's `Behaviours`. Each is shared by every monster of that row, and
/// names the runtime class that acts on it.
struct MonsterBehaviour : IMonsterBehaviour {
    static void Describe(Fields<MonsterBehaviour>& fields) { fields.Base<IMonsterBehaviour>(); }

    /// Follows from the descriptor's class, by the rule of `MonsterRuntimes::BehaviourRuntimeName`, so that
    /// its registration is the one place that pairs the two.
    std::string GetComponentName() const override;
};

/// One trait of one pooled monster, which owns it. It is built once, and resets itself in `OnSpawned`.
class MonsterMonoBehaviour : public Tracked {
public:
    explicit MonsterMonoBehaviour(GameMonster& monster);

    /// Only an enabled behaviour is stepped and picked. A disabled one still hears the monster's events.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    virtual void OnSpawned() {}
    virtual void OnDespawned() {}
    virtual void FixedUpdate() {}

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    GameMonster& Monster;
    Object& Go;
    halvek::Transform& Transform;
    MonsterAnimator& Animator;

private:
    bool _enabled = false;
};

/// A behaviour that the monster's AI can pick. The AI runs one action at a time, to its end.
class MonsterAiBehaviour : public MonsterMonoBehaviour {
public:
    using MonsterMonoBehaviour::MonsterMonoBehaviour;

    void FixedUpdate() override;

    /// While any behaviour says so, the monster does not walk on.
    virtual bool IsActionRange() const { return false; }
    virtual bool ReadyToAction() { return false; }
    virtual Routine ProcessAction();
    virtual void OnCoolDownMultiplierChanged(float /*prev*/, float /*current*/) {}

protected:
    virtual float UpdateInterval() const { return 0.1f; }
    /// Looks around, once every `UpdateInterval`.
    virtual void UpdateAction() {}

    /// Swings and waits out the cast. Ask `CanAction` afterwards whether it came off.
    Routine Cast(float castTime);
    static void RescaleCoolDown(ActiveTimer& coolDown, float prev, float current);

private:
    ActiveTimer _updateTimer{TimerUpdateType::FixedUpdate};
};

} // namespace halvek
