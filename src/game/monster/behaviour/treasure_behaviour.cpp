/*
 * Walks a monster back and forth across an area until its time is up, then sends it off and
 * despawns it. There is one shared leg, `_moveTween` along `_moveVector`: MoveAround and
 * ProcessRunAway set it, and the MoveTo routine walks it. Damage adds up to knock-downs, which end
 * in a faster leg under invincibility.
 */
#include "game/monster/behaviour/treasure_behaviour.h"

#include "game/battle/collision_manager.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_effects.h"

namespace halvek {
namespace {

constexpr const char* kTreasureHalo = "Monster_GoldGoblin_Shine";
constexpr float kScrambleSpeedRate = 1.5f;
constexpr float kEscapeZ = 300.0f;

} // namespace

void TreasureBehaviour::Describe(Fields<TreasureBehaviour>& fields) {
    fields.Base<MonsterBehaviour>();
    HALVEK_FIELDS(fields, DropHpPercent, MoveSpeed, MoveAreaSize, MoveAreaCenter, Duration, WaitDuration,
                  StunDuration, RunAwaySpeed);
}

TreasureAiBehaviour::TreasureAiBehaviour(GameMonster& monster, const TreasureBehaviour& desc)
    : MonsterAiBehaviour(monster), _desc(desc) {
    // SetMoveTween divides by the speed, so zero has to be refused here, for this and for
    // RunAwaySpeed.
    RequireData(!desc.MoveSpeed.empty() && std::ranges::min(desc.MoveSpeed) > 0.0f, "no MoveSpeed");
    RequireData(desc.RunAwaySpeed > 0.0f, "no RunAwaySpeed");
    monster.OnDamagedEvent.Add({this, &TreasureAiBehaviour::OnDamaged});
}

void TreasureAiBehaviour::OnSpawned() {
    _accumHp = 0;
    _spawnTimer.Start(_desc.Duration);
    _waitTimer.Stop();
    // Drops a leg that was left unfinished before this spawn.
    _moveTween = {};
    Monster.StartRoutine(ProcessHalo());
}

Routine TreasureAiBehaviour::ProcessHalo() {
    const float period = ParticleUtil::GetMaxEmitDuration(ParticleUtil::FindPrefab(kTreasureHalo));
    while (true) {
        MonsterEffects::SpawnOn(kTreasureHalo, Transform, RenderLayer::Mid);
        co_yield WaitSeconds(period);
    }
}

void TreasureAiBehaviour::OnDamaged(float damaged) {
    if (Monster.Hp <= 0) return;
    _accumHp += FloorToInt(damaged);
    const int threshold = FloorToInt(_desc.DropHpPercent * static_cast<float>(Monster.MaxHp));
    // With a threshold of 0 the loop below would never end.
    if (threshold <= 0) return;
    // One hit can cross the threshold more than once: at a threshold of 100, a sum of 250 starts
    // two falls and leaves 50 towards the next.
    for (; _accumHp >= threshold; _accumHp -= threshold) Monster.StartRoutine(ProcessFallDown());
}

Routine TreasureAiBehaviour::ProcessFallDown() {
    Monster.SetCollisionEnable(false);
    Monster.GetCondition(MonsterCondition::Stun).SetForceActive(true);
    Animator.PlayFallDown();
    co_yield WaitFixedSeconds(_desc.StunDuration);
    // A hit that was already on its way may have finished it.
    if (Monster.IsDown()) co_return;

    Monster.SetCollisionEnable(true);
    Monster.GetCondition(MonsterCondition::Stun).SetForceActive(false);
    Animator.PlayStand();
    // Lasts for the scramble; MoveTo lifts it at the end of the leg.
    Monster.GetCondition(MonsterCondition::Invincible).SetForceActive(true);
    MoveAround(kScrambleSpeedRate);
}

void TreasureAiBehaviour::UpdateAction() {
    // A leg is finished before anything else starts, so a monster whose time runs out halfway
    // still walks to its target first.
    if (IsMoving()) return;
    if (!_spawnTimer.Active()) {
        Monster.StartRoutine(ProcessRunAway());
    } else if (!_waitTimer.Active()) {
        MoveAround(1.0f);
    }
}

void TreasureAiBehaviour::MoveAround(float speedRate) {
    const Vector3& centre = _desc.MoveAreaCenter;
    const Vector2 half = _desc.MoveAreaSize / 2.0f;
    // The target lies in the other half of the area. With centre x 0 and a width of 10, a monster
    // at x -3 gets an x between 0 and 5.
    const float x = Monster.Position().x < centre.x ? Random::Range(centre.x, centre.x + half.x)
                                                    : Random::Range(centre.x - half.x, centre.x);
    const float z = Random::Range(centre.z - half.y, centre.z + half.y);

    // Read before SetMoveTween, which sets a new leg going. A MoveTo that is already running picks
    // up that leg; a second one would advance the same tween twice a step.
    const bool wasMoving = IsMoving();
    SetMoveTween({x, centre.y, z}, DrawFrom(_desc.MoveSpeed) * speedRate);
    if (!wasMoving) Monster.StartRoutine(MoveTo());
}

void TreasureAiBehaviour::SetMoveTween(const Vector3& target, float speed) {
    const Vector3 way = target - Monster.Position();
    // The tween covers the distance at an even speed: 6 units at speed 3 take 2 seconds.
    _moveTween = ValueTween(0.0f, Length(way), Length(way) / speed);
    _moveVector = Normalized(way);
}

Routine TreasureAiBehaviour::MoveTo() {
    while (IsMoving()) {
        co_yield NextFixedStep;
        // The tween stands still while the monster cannot move or has no collision, so a stun
        // pauses the leg and does not shorten it.
        if (!Monster.CanMove() || !CollisionInstanceExtensions::IsInitAndEnable(Monster.Collision)) continue;
        Monster.Move(_moveTween.Advance(Time::fixedDeltaTime()) * _moveVector);
    }
    Monster.GetCondition(MonsterCondition::Invincible).SetForceActive(false);
    _waitTimer.Start(_desc.WaitDuration);
}

Routine TreasureAiBehaviour::ProcessRunAway() {
    SetMoveTween({Monster.Position().x, Monster.Position().y, kEscapeZ}, _desc.RunAwaySpeed);
    // Waits for the whole leg, so the object goes back to the pool only after the walk.
    co_yield MoveTo();
    SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, Transform);
}

} // namespace halvek
