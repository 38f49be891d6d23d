#pragma once

#include "game/monster/game_monster.h"

namespace halvek {

class WaveManager;

/// One timed step of an action that has several patterns to choose from.
struct ActionSequenceItem {
    static void Describe(Fields<ActionSequenceItem>& fields) { HALVEK_FIELDS(fields, Pattern, Delay); }

    int Pattern = 0;
    /// Counted from the step before.
    float Delay = 0.0f;
};

/// One move of one pooled boss, which owns it. It does nothing by itself: the items of the boss's pattern
/// call it, and several of them may share it.
class MonsterActionBehaviour : public Tracked {
public:
    explicit MonsterActionBehaviour(GameMonster& monster);

    /// An item that names the action has begun.
    virtual void OnExecute() {}
    /// In that step, and in every fixed step for as long as the item lasts.
    virtual void OnUpdate() {}
    virtual void OnStop() {}
    virtual void OnDespawned() {}
    /// True cuts the item short.
    virtual bool IsCancelState() const { return false; }
    virtual void OnPhaseChanged() {}

protected:
    GameController& Controller() const { return *Monster.Controller(); }
    WaveManager& Waves() const;
    /// The origin while there is no tank.
    Vector3 CorePosition() const;

    GameMonster& Monster;
    Object& Go;
    halvek::Transform& Transform;
    MonsterAnimator& Animator;
};

} // namespace halvek
