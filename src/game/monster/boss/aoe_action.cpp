/*
 * Marks strips at random x positions on the core and strikes each one HitDelay later.
 * StartSequence is a routine that keeps its waiting strips and their effects in local lists, while
 * the ids of the dodge areas are in a member so that OnDespawned can remove them too. Each step
 * lays the strips that are due, then strikes those whose delay is over, then releases the effects
 * that have played long enough.
 */
#include "game/monster/boss/aoe_action.h"

#include "framework/sound/sound_manager.h"
#include "game/battle/evasion_instance.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/targetable.h"
#include "game/data/settings/g.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/monster_effects.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

// Columns of a Sequence row. The last name is their count, which the constructor uses as the least
// length of a row.
enum StripColumn { kStripDelay, kStripLeastX, kStripGreatestX, kStripColumns };

} // namespace

void AoeAction::Describe(Fields<AoeAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Targets, Damage, Width, HitDelay, IsCancelable, AreaEffect, AreaEffectScale,
                  AreaSound, HitEffect, HitEffectScale, HitSound, Loops, Snared, Sequence);
}

std::vector<std::string> AoeAction::GetParticleResources() const {
    std::vector<std::string> names{AreaEffect, HitEffect};
    if (Snared) names.push_back(Snared->HitEffect);
    return names;
}

AoeActionBehaviour::AoeActionBehaviour(GameMonster& monster, const AoeAction& desc)
    : MonsterActionBehaviour(monster),
      _desc(desc),
      _targetLayers(PhysicsUtil::CreateCollisionLayersFromStrLayers(desc.Targets)) {
    RequireData(!_targetLayers.empty(), "no Targets");
    // StartSequence reads the front row and takes `next` modulo the size, so the list must not be
    // empty.
    RequireData(!desc.Sequence.empty(), "no Sequence");
    for (const std::vector<float>& strip : desc.Sequence)
        RequireData(strip.size() >= kStripColumns, "a strip needs a delay and two bounds");
    if (desc.Snared)
        _snaredTargetLayers = PhysicsUtil::CreateCollisionLayersFromStrLayers(desc.Snared->Targets);
}

bool AoeActionBehaviour::CanUpdate() const {
    // An attack that is not cancelable goes on through a stun or the like, and only the boss going
    // down cuts it short.
    return _desc.IsCancelable ? Monster.CanAction() : !Monster.IsDown();
}

Routine AoeActionBehaviour::StartSequence() {
    std::vector<AoeActionInstance> instances;
    std::vector<EffectTrip> effects;
    std::size_t next = 0;
    int loopsLeft = _desc.Loops;
    ActiveTimer sequenceTimer(TimerUpdateType::FixedUpdate, _desc.Sequence.front()[kStripDelay]);

    // After the last loop the routine stays until the waiting strips have struck. When CanUpdate
    // fails it leaves at once, and they never strike.
    while (CanUpdate() && (loopsLeft > 0 || !instances.empty())) {
        while (loopsLeft > 0 && !sequenceTimer.Active()) {
            const std::vector<float>& strip = _desc.Sequence[next];
            // With two strips and Loops 2, the second strip wraps `next` to 0, and the first strip
            // of the second loop is laid in the same step. Four strips are laid in all.
            next = (next + 1) % _desc.Sequence.size();
            // A new loop does not wait for its first delay.
            if (next == 0) {
                --loopsLeft;
            } else {
                sequenceTimer.Start(_desc.Sequence[next][kStripDelay]);
            }
            LayStrip(Random::Range(strip[kStripLeastX], strip[kStripGreatestX]), instances, effects);
        }
        UpdateInstances(instances);
        UpdateEffects(effects);
        co_yield NextFixedStep;
    }
    RemoveEvasionInstances();
    // These were spawned with autoDespawn off, so a run that is cut short has to let go of those
    // still showing.
    for (const EffectTrip& effect : effects) Monster.ReleaseEffect(effect);
}

void AoeActionBehaviour::LayStrip(float x, std::vector<AoeActionInstance>& instances,
                                  std::vector<EffectTrip>& effects) {
    // One id ties the strip to its dodge area, so UpdateInstances can remove the area when the
    // strip strikes.
    const std::int64_t id = Waves().NextInstanceId();
    instances.push_back({ActiveTimer(TimerUpdateType::FixedUpdate, _desc.HitDelay), x,
                         SoundTrip(SoundManager::ReqPlayEffectGroup(_desc.AreaSound)), id});

    const StrikeBox strip = StripAt(x);
    effects.push_back(Monster.HoldEffect(MonsterEffects::SpawnAt(
        _desc.AreaEffect, strip.centre,
        {.layer = RenderLayer::Near, .scale = _desc.AreaEffectScale, .autoDespawn = false})));
    // StripAt gives half sizes and the dodge area takes full ones: a Width of 3 becomes a half
    // size of 1.5 and a Size of 3 again.
    Waves().AddOrUpdateEvasionInstance(
        id, std::make_shared<EvasionInstance>(
                EvasionInstance{.Id = id, .Offset = strip.centre, .Size = 2.0f * strip.halfSize}));
    _evasionInstances.push_back(id);
}

void AoeActionBehaviour::UpdateInstances(std::vector<AoeActionInstance>& instances) {
    for (AoeActionInstance& instance : instances) {
        if (instance.DelayTimer.Active()) continue;
        instance.StopSound();
        Strike(StripAt(instance.X));
        Waves().RemoveEvasionInstance(instance.InstanceId);
        std::erase(_evasionInstances, instance.InstanceId);
    }
    // Struck strips go in a second pass, since erasing them inside the loop would invalidate its
    // iterators.
    std::erase_if(instances, [](const AoeActionInstance& instance) { return !instance.DelayTimer.Active(); });
}

void AoeActionBehaviour::UpdateEffects(std::vector<EffectTrip>& effects) {
    for (const EffectTrip& mark : effects) {
        // The effect's own playing time decides, not the timer of its strip; the two are matched
        // only through HitDelay. IsUnderWay comes first, so `effect()` is read only from a trip
        // still going on.
        if (mark.IsUnderWay() && mark.effect()->time() >= _desc.HitDelay) Monster.ReleaseEffect(mark);
    }
    std::erase_if(effects, [](const EffectTrip& mark) { return !mark.IsUnderWay(); });
}

void AoeActionBehaviour::Strike(const StrikeBox& strip) {
    const HitInfo hit = GetHitInfo(Monster.attackPower(), 0.0f, strip.centre);
    // A caught character turns the strike over to the snared layers. The effect and sound then
    // come once for the strip, whereas the plain strike below gives them for each target it finds.
    if (_desc.Snared && strip.CatchesCharacter(_targetLayers)) {
        for (const CollisionInfo& found : HeldResults(strip.Find(_snaredTargetLayers)))
            found.Targetable->OnHit(Go, hit);
        SpawnEffect(_desc.Snared->HitEffect, _desc.Snared->HitEffectScale, strip.centre);
        SoundManager::ReqPlayEffectGroup(_desc.Snared->HitSound);
        return;
    }
    for (const CollisionInfo& found : HeldResults(strip.Find(_targetLayers))) {
        found.Targetable->OnHit(Go, hit);
        SpawnEffect(_desc.HitEffect, _desc.HitEffectScale, strip.centre);
        SoundManager::ReqPlayEffectGroup(_desc.HitSound);
    }
}

void AoeActionBehaviour::RemoveEvasionInstances() {
    // Runs at the end of a sequence and on despawn; with the list cleared, a repeated call does
    // nothing.
    for (const std::int64_t id : _evasionInstances) Waves().RemoveEvasionInstance(id);
    _evasionInstances.clear();
}

StrikeBox AoeActionBehaviour::StripAt(float x) const {
    const Ref<GameCore> core = Controller().Core();
    // Without a core the strip has no depth.
    const float depth = core ? core->GetComponent<Targetable>()->CollisionSize.y : 0.0f;
    // Only x belongs to the strip. The rest is read from the core at each call, once for the mark
    // and again for the strike.
    return {{x, CorePosition().y, CorePosition().z}, Vector2(_desc.Width, depth) / 2.0f};
}

HitInfo AoeActionBehaviour::GetHitInfo(float damage, float damageMultiplier, const Vector3& pos) const {
    HitInfo hit{.Monster = Monster, .Damage = damage * damageMultiplier, .HitPosition = pos};
    // Tests the damage before the multiplier: with 50 and a multiplier of 0 the hit carries 0
    // damage, yet both durations are set.
    if (damage > 0.0f) {
        hit.FaintDuration = G::GameSettings().PlayerFaintTime;
        hit.InvincibleDuration = G::GameSettings().PlayerDamageFreeTime;
    }
    return hit;
}

void AoeActionBehaviour::SpawnEffect(const std::string& effect, float scale, const Vector3& pos) {
    MonsterEffects::SpawnAt(effect, pos, {.layer = RenderLayer::Near, .scale = scale});
}

} // namespace halvek
