/*
 * Runs a boss attack made of timed strikes on boxes placed relative to the boss. OnExecute starts
 * separate timers for the animation, the body effect, the area effect and the strikes, and
 * OnUpdate acts on those that are due. When the targets include the player, each item of the
 * sequence also gets a dodge area, which follows the boss until OnStop removes it together with
 * the held effects.
 */
#include "game/monster/boss/direct_attack_action.h"

#include "framework/sound/sound_manager.h"
#include "game/battle/evasion_instance.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/targetable.h"
#include "game/data/settings/g.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_effects.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

bool HasLayer(const CollisionLayers& layers, CollisionLayer layer) {
    return std::ranges::find(layers, layer) != layers.end();
}

} // namespace

void DirectAttackAction::Describe(Fields<DirectAttackAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Targets, Animation, AnimationDelay, Effect, EffectDelay, EffectScale, EffectOffset,
                  ClearEffectWhenPhaseChanged, AreaEffect, AreaEffectDelay, AreaEffectScale, AreaEffectOffset,
                  AreaEffectSound, TargetEffect, TargetEffectScale, TargetEffectOffset, SequenceLoop,
                  Sequence);
}

std::vector<std::string> DirectAttackAction::GetParticleResources() const {
    std::vector<std::string> names{Effect, AreaEffect, TargetEffect};
    for (const DirectAttackSequenceItem& item : Sequence) {
        if (item.Snared) names.push_back(item.Snared->HitEffect);
    }
    return names;
}

DirectAttackActionBehaviour::DirectAttackActionBehaviour(GameMonster& monster, const DirectAttackAction& desc)
    : MonsterActionBehaviour(monster),
      _desc(desc),
      _targetLayers(PhysicsUtil::CreateCollisionLayersFromStrLayers(desc.Targets)) {
    RequireData(!_targetLayers.empty(), "no Targets");
    RequireData(!desc.Sequence.empty(), "no Sequence");
    for (const DirectAttackSequenceItem& item : desc.Sequence) {
        // Items without a snared part get an empty entry, so that Strike can use one index for
        // both lists.
        _snaredLayers.push_back(item.Snared
                                    ? PhysicsUtil::CreateCollisionLayersFromStrLayers(item.Snared->Targets)
                                    : CollisionLayers());
    }
}

void DirectAttackActionBehaviour::OnExecute() {
    // A part without a name never has its timer started here, so OnUpdate has nothing to show for
    // it.
    if (!_desc.AreaEffect.empty()) _areaEffectTimer.Start(_desc.AreaEffectDelay);
    if (!_desc.Animation.empty()) _animationTimer.Start(_desc.AnimationDelay);
    if (!_desc.Effect.empty()) _effectTimer.Start(_desc.EffectDelay);
    _sequenceIdx = 0;
    _sequenceTimer.Start(_desc.Sequence.front().Delay);

    // Areas left from a run that was not stopped are used again; adding more would break the match
    // between their index and that of the sequence.
    if (!HasLayer(_targetLayers, CollisionLayer::Player) || !_evasionInstances.empty()) return;
    for (const DirectAttackSequenceItem& item : _desc.Sequence) {
        // Range is half the box, so a Range of (2, 1) gives an area of 4 by 2. Its place is filled
        // in by UpdateEvasionInstances before it is handed to the wave manager.
        _evasionInstances.push_back(std::make_shared<EvasionInstance>(
            EvasionInstance{.Id = Waves().NextInstanceId(), .Size = 2.0f * item.Range}));
    }
}

void DirectAttackActionBehaviour::OnUpdate() {
    if (_animationTimer.TakeIfDue()) Animator.PlayAnimation(_desc.Animation, false);
    if (_effectTimer.TakeIfDue()) ShowBodyEffect();
    if (_areaEffectTimer.TakeIfDue()) ShowAreaEffect();
    UpdateSequence();
    // The dodge areas appear once the area effect has been shown, or from the first update if
    // there is none to wait for.
    if (!_areaEffectTimer.IsWaiting()) UpdateEvasionInstances();
}

void DirectAttackActionBehaviour::OnStop() {
    // The exchange leaves an empty trip behind, so a second stop does not release the same effect
    // again.
    Monster.ReleaseEffect(std::exchange(_effectInst, {}));
    Monster.ReleaseEffect(std::exchange(_areaEffect, {}));
    for (const auto& area : _evasionInstances) Waves().RemoveEvasionInstance(area->Id);
    _evasionInstances.clear();
}

void DirectAttackActionBehaviour::ShowBodyEffect() {
    // Only a held effect is cleared by OnStop; otherwise it despawns by itself and may outlast the
    // action.
    const bool isHeld = _desc.ClearEffectWhenPhaseChanged;
    const auto effect = MonsterEffects::SpawnAt(
        _desc.Effect, Transform.position() + _desc.EffectOffset,
        {.scale = _desc.EffectScale, .rotation = Transform.rotation(), .autoDespawn = !isHeld});
    if (isHeld) _effectInst = Monster.HoldEffect(effect);
}

void DirectAttackActionBehaviour::ShowAreaEffect() {
    _areaEffect =
        Monster.HoldEffect(MonsterEffects::SpawnAt(_desc.AreaEffect, PointOnCore(_desc.AreaEffectOffset),
                                                   {.scale = _desc.AreaEffectScale, .autoDespawn = false}));
    SoundManager::ReqPlayEffectGroup(_desc.AreaEffectSound);
}

void DirectAttackActionBehaviour::UpdateSequence() {
    // At most one round a step, or a loop without delays would never end.
    const std::size_t count = _desc.Sequence.size();
    // Items without a delay strike in the same step. With three such items and SequenceLoop, 0, 1
    // and 2 strike now and 0 comes round again in the next step.
    for (std::size_t hits = 0; hits < count && _sequenceIdx < count && !_sequenceTimer.Active(); ++hits) {
        const std::size_t index = _sequenceIdx++;
        if (_desc.SequenceLoop) _sequenceIdx %= count;
        // Without SequenceLoop the index ends up at `count`, which keeps the loop from running
        // until OnExecute sets it back to 0.
        if (_sequenceIdx < count) _sequenceTimer.Start(_desc.Sequence[_sequenceIdx].Delay);
        Strike(index);
    }
}

void DirectAttackActionBehaviour::Strike(std::size_t index) {
    const DirectAttackSequenceItem& item = _desc.Sequence[index];
    const Vector3 impact = PointOnCore(_desc.TargetEffectOffset);
    // Depends on the target layers and the core's condition, not on whether the box reaches the
    // core.
    if (CanHurtCore(_targetLayers))
        MonsterEffects::SpawnAt(_desc.TargetEffect, impact, {.scale = _desc.TargetEffectScale});

    const StrikeBox box = BoxOf(item);
    // The snared layers take over only when the box catches a character on the normal ones. The
    // faint time is the item's own in both cases.
    if (!item.Snared || !box.CatchesCharacter(_targetLayers))
        return HitAll(box, _targetLayers, item.FaintDuration, item.Damage > 0.0f);

    if (CanHurtCore(_snaredLayers[index])) {
        MonsterEffects::SpawnAt(item.Snared->HitEffect, impact, {.scale = item.Snared->HitEffectScale});
        SoundManager::ReqPlayEffectGroup(item.Snared->HitSound);
    }
    HitAll(box, _snaredLayers[index], item.FaintDuration, item.Snared->Damage > 0.0f);
}

void DirectAttackActionBehaviour::HitAll(const StrikeBox& box, const CollisionLayers& layers,
                                         float faintDuration, bool freesParty) {
    // The amount of damage comes from MakeHit. The Damage in the data only decides, through
    // `freesParty`, whether the hit grants a time of invincibility.
    HitInfo hit = Monster.MakeHit();
    hit.FaintDuration = faintDuration;
    hit.InvincibleDuration = freesParty ? G::GameSettings().PlayerDamageFreeTime : 0.0f;
    hit.WeaponSoundType = Monster.Descriptor->WeaponSoundType;
    for (const CollisionInfo& found : HeldResults(box.Find(layers))) found.Targetable->OnHit(Go, hit);
}

void DirectAttackActionBehaviour::UpdateEvasionInstances() {
    for (std::size_t i = 0; i < _evasionInstances.size(); ++i) {
        const auto& area = _evasionInstances[i];
        // Area i belongs to item i, as OnExecute fills the list in that order. The centre is
        // worked out at each update because it moves and turns with the boss.
        area->Offset = BoxOf(_desc.Sequence[i]).centre;
        Waves().AddOrUpdateEvasionInstance(area->Id, area);
    }
}

StrikeBox DirectAttackActionBehaviour::BoxOf(const DirectAttackSequenceItem& item) const {
    // The offset is in the boss's own frame, with its y pointing forward: (1, 3) is 3 units ahead
    // and 1 to the side, whichever way the boss faces.
    return {Transform.position() +
                LookRotation(Transform.forward()) * Vector3(item.Offset.x, 0.0f, item.Offset.y),
            item.Range};
}

Vector3 DirectAttackActionBehaviour::PointOnCore(const Vector3& offset) const {
    const Vector3 core = CorePosition();
    // Takes x from the boss, z from the core and the sum of both heights. A boss at (4, 0, 20) and
    // a core at (0, 1, 5) give (4, 1, 5) before the offset.
    return Vector3(Monster.Position().x, Monster.Position().y + core.y, core.z) + offset;
}

bool DirectAttackActionBehaviour::CanHurtCore(const CollisionLayers& layers) const {
    const Ref<GameCore> core = Controller().Core();
    // The core is tested first because its condition is read through it. With no core, or an
    // invincible one, Strike leaves out the effects on it.
    return core && HasLayer(layers, CollisionLayer::Core) &&
           !core->GetCondition(CoreCondition::Invincible).Active();
}

} // namespace halvek
