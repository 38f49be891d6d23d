#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/boss/snared_hit.h"

namespace halvek {

struct AoeAction : MonsterAction {
    static void Describe(Fields<AoeAction>& fields);
    std::vector<std::string> GetParticleResources() const override;

    std::vector<std::string> Targets;
    /// Part of the data, which the strikes ignore: they deal no damage, and only make the party faint when
    /// the boss has attack power.
    float Damage = 0.0f;
    float Width = 0.0f;
    float HitDelay = 0.0f;
    /// Ends the attack when the boss cannot act.
    bool IsCancelable = false;
    /// Marks a strip. It must play for at least `HitDelay`.
    std::string AreaEffect;
    float AreaEffectScale = 1.0f;
    std::string AreaSound;
    std::string HitEffect;
    float HitEffectScale = 1.0f;
    std::string HitSound;
    int Loops = 1;
    std::optional<SnaredHit> Snared;
    /// For each strip: the wait before it, and the least and greatest x of its centre.
    std::vector<std::vector<float>> Sequence;
};

/// A strip that is marked, and waits for its strike.
struct AoeActionInstance {
    void StopSound() { Sound.Stop(); }

    ActiveTimer DelayTimer;
    float X = 0.0f;
    SoundTrip Sound;
    /// Of its dodge area.
    std::int64_t InstanceId = 0;
};

/// Marks strips of the tank's deck, and strikes each a moment later. Once begun it runs by itself, however
/// soon its item ends.
class AoeActionBehaviour : public MonsterActionBehaviour {
public:
    AoeActionBehaviour(GameMonster& monster, const AoeAction& desc);

    void OnExecute() override { Monster.StartRoutine(StartSequence()); }
    void OnDespawned() override { RemoveEvasionInstances(); }

private:
    Routine StartSequence();
    bool CanUpdate() const;
    void LayStrip(float x, std::vector<AoeActionInstance>& instances, std::vector<EffectTrip>& effects);
    void UpdateInstances(std::vector<AoeActionInstance>& instances);
    void UpdateEffects(std::vector<EffectTrip>& effects);
    void Strike(const StrikeBox& strip);
    void RemoveEvasionInstances();

    StrikeBox StripAt(float x) const;
    HitInfo GetHitInfo(float damage, float damageMultiplier, const Vector3& pos) const;
    static void SpawnEffect(const std::string& effect, float scale, const Vector3& pos);

    const AoeAction& _desc;
    CollisionLayers _targetLayers;
    CollisionLayers _snaredTargetLayers;
    /// Shared by all runs under way.
    std::vector<std::int64_t> _evasionInstances;
};

} // namespace halvek
