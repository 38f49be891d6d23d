#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/boss/snared_hit.h"
#include "game/monster/due_timer.h"

namespace halvek {

struct EvasionInstance;

struct DirectAttackSequenceItem {
    static void Describe(Fields<DirectAttackSequenceItem>& fields) {
        HALVEK_FIELDS(fields, Delay, Damage, FaintDuration, Range, Offset, Snared);
    }

    /// Counted from the hit before.
    float Delay = 0.0f;
    /// Only a switch: above 0, the hit gives the party its damage-free time.
    float Damage = 0.0f;
    float FaintDuration = 0.0f;
    /// Half the box's width and depth.
    Vector2 Range;
    /// Its centre: x to the boss's right, y ahead of it.
    Vector2 Offset;
    std::optional<SnaredHit> Snared;
};

struct DirectAttackAction : MonsterAction {
    static void Describe(Fields<DirectAttackAction>& fields);
    std::vector<std::string> GetParticleResources() const override;

    std::vector<std::string> Targets;
    std::string Animation;
    float AnimationDelay = 0.0f;

    /// At the boss.
    std::string Effect;
    float EffectDelay = 0.0f;
    float EffectScale = 1.0f;
    Vector3 EffectOffset;
    /// Keeps `Effect` until the action stops.
    bool ClearEffectWhenPhaseChanged = false;

    /// On the tank, in line with the boss, until the action stops. The party dodges only once it shows.
    std::string AreaEffect;
    float AreaEffectDelay = 0.0f;
    float AreaEffectScale = 1.0f;
    Vector3 AreaEffectOffset;
    std::string AreaEffectSound;

    /// On the tank at each hit.
    std::string TargetEffect;
    float TargetEffectScale = 1.0f;
    Vector3 TargetEffectOffset;

    bool SequenceLoop = false;
    std::vector<DirectAttackSequenceItem> Sequence;
};

/// Strikes boxes in front of the boss one after another, and tells the party where they lie.
class DirectAttackActionBehaviour : public MonsterActionBehaviour {
public:
    DirectAttackActionBehaviour(GameMonster& monster, const DirectAttackAction& desc);

    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;
    void OnDespawned() override { OnStop(); }

private:
    void ShowBodyEffect();
    void ShowAreaEffect();
    void UpdateSequence();
    void Strike(std::size_t index);
    void HitAll(const StrikeBox& box, const CollisionLayers& layers, float faintDuration, bool freesParty);
    void UpdateEvasionInstances();

    StrikeBox BoxOf(const DirectAttackSequenceItem& item) const;
    Vector3 PointOnCore(const Vector3& offset) const;
    bool CanHurtCore(const CollisionLayers& layers) const;

    const DirectAttackAction& _desc;
    CollisionLayers _targetLayers;
    /// One for each item.
    std::vector<CollisionLayers> _snaredLayers;
    DueTimer _animationTimer;
    DueTimer _effectTimer;
    DueTimer _areaEffectTimer;
    EffectTrip _effectInst;
    EffectTrip _areaEffect;
    std::size_t _sequenceIdx = 0;
    ActiveTimer _sequenceTimer{TimerUpdateType::FixedUpdate};
    /// One for each item, or none for an attack that cannot touch the party.
    std::vector<std::shared_ptr<EvasionInstance>> _evasionInstances;
};

} // namespace halvek
