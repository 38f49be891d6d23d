// The half of GameMonster that takes hits, dies and revives.

#include "framework/sound/sound_manager.h"
#include "game/battle/game_character.h"
#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/battle/party_controller.h"
#include "game/data/settings/g.h"
#include "game/data/tables/halvek_monster.h"
#include "game/data/tables/halvek_treasure.h"
#include "game/data/tables/stage.h"
#include "game/data/units/unit.h"
#include "game/monster/game_monster.h"
#include "game/monster/monster_animator.h"
#include "game/monster/monster_condition_extension.h"
#include "game/monster/monster_effects.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "game/stage/feedback/damage_meter.h"
#include "game/stage/pickups/loot_item_drop.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

/// The last part of the wait for a revival, which the getting-up animation fills.
constexpr float kReviveAnimationTime = 1.0f;
// In seconds. Revive() sets it as the last step of a revival.
constexpr float kSilenceAfterRevival = 0.5f;
/// How far the ground travels in one `BackgroundScrollDuration`.
constexpr float kBackgroundCycleLength = 1800.0f;

// False also when no stage description is set, so a boss that dies then still gets its boss death
// animation.
bool IsEndlessStage() {
    const auto& stage = G::GameContext().StageDesc;
    return stage && stage->Type() == RegionType::Endless;
}

} // namespace

// The hit is only queued here. ProcessDamaged takes both arguments by value, because the caller's
// `info` may be gone by the time the next fixed step comes.
void GameMonster::OnDamaged(Ref<Object> source, const HitInfo& info) {
    StartRoutine(ProcessDamaged(source, info));
}

Routine GameMonster::ProcessDamaged(Ref<Object> source, HitInfo info) {
    // Hits arrive in the middle of collision queries, which a death would disturb.
    co_yield NextFixedStep;
    // The state is read after the wait, not when the hit arrived. If two hits land in one step and
    // the first kills, the second finds the monster down and is dropped.
    if (Controller()->ResultState() || IsDown() || Hp <= 0) co_return;

    // Invincibility is tested before skill immunity, so a monster with both shows the invincible
    // flash. A hit that ignores invincibility can still be turned away by the skill immunity.
    // Neither refusal raises OnDamagedEvent.
    if (!info.IgnoreInvincible && HasCondition(MonsterCondition::Invincible)) {
        Animator->PlayHit(HitState::Invincible);
    } else if (info.CheckSkillImmune && HasCondition(MonsterCondition::SkillImmune)) {
        MonsterConditionExtension::SpawnImmuneEffect(*this);
    } else {
        TakeDamage(source, info);
    }
}

void GameMonster::TakeDamage(const Ref<Object>& source, const HitInfo& info) {
    const DamageInfo damage = CalculateDamage(info);
    Hp -= damage.Damage;
    // Damage of zero gives no drain, label or meter entry, yet the event below is still raised and
    // crowd control still applies.
    if (damage.Damage > 0) {
        DrainLife(info);
        DamageLabelManager::ShowDamageLabel(TopPosition(), damage, IsBoss);
        if (IsBoss) Controller()->OnBossHit(*this, source, damage);
        DamageMeterManager::AddDamage(info.OwnerCharacter, static_cast<float>(damage.Damage));
    }
    // Raised before the death check, so a listener can see Hp at or below zero while BasicState is
    // not yet Dead.
    OnDamagedEvent.Call(static_cast<float>(damage.Damage));

    const HitState hitState = GetHitState(damage.ElementRate, damage.Armor);
    // A killing blow ends here, without crowd control or a hit flash. `forceDie` is false, so a
    // monster with revivals left will get up again. The animation pointer is borrowed from the
    // hit, which belongs to the calling routine.
    if (Hp <= 0) return TryDestroy(false, true, true, hitState, info.DeathAnimation.get());

    CrowdControlOnDamaged(info);
    if (damage.Damage <= 0) return;
    Movement.CheckEvasion();
    if (HasCondition(MonsterCondition::Sleep)) GetCondition(MonsterCondition::Sleep).Clear();
    // A raging monster takes the damage but shows no flash, squash or flinch.
    if (!HasCondition(MonsterCondition::Rage)) Animator->PlayHit(hitState);
}

DamageInfo GameMonster::CalculateDamage(const HitInfo& info) const {
    // The unit's own values, which hold what the player has bought, and not those of its table row.
    float critical = 1.0f;
    // A hit without an owner cannot be critical and keeps the factor of 1.
    if (info.OwnerCharacter) {
        const std::shared_ptr<IUnit>& unit = info.OwnerCharacter->unitData();
        if (UnitExtensions::CheckCritical(unit)) critical = UnitExtensions::GetCriticalDamage(unit);
    }
    // A rate of 1 is neither advantage nor resistance, so GetHitState reports such a hit as
    // Normal.
    const float elementRate =
        IgnoreCounterDamage() ? 1.0f : CharacterElementExtensions::GetTakenRate(Element(), info.Element);

    // For example, damage 10 at an element rate of 1.5 with a critical factor of 2 gives 30.
    // Defense makes the result exactly zero, which is why the next line can compare with zero
    // directly.
    const float raw = HasCondition(MonsterCondition::Defense) ? 0.0f : critical * (elementRate * info.Damage);
    // Any hit that is not exactly zero deals at least 1: a raw 0.75 becomes 1, while 7.9 is
    // floored to 7.
    const int damage = raw == 0.0f ? 0 : FloorToInt(std::max(1.0f, raw));
    return DamageInfo::Generate(damage, info.Element, elementRate, 0.0f, critical > 1.0f);
}

// Armor outranks the element. Without it, a rate of 1.5 is Critical, 0.5 is Resist and exactly 1
// is Normal.
HitState GameMonster::GetHitState(float elementRate, float armor) {
    if (armor > 0.0f) return HitState::Armor;
    if (elementRate > 1.0f) return HitState::Critical;
    return elementRate < 1.0f ? HitState::Resist : HitState::Normal;
}

// `percent` is a fraction of MaxHp: 0.25 of 1000 heals 250, but only 100 when Hp stands at 900.
// The result is floored, so a very small share can heal nothing. A monster without HP is not
// brought back this way.
void GameMonster::HealByPercent(float percent) {
    if (!object().activeInHierarchy() || percent <= 0.0f || Hp <= 0) return;
    const int missing = MaxHp - Hp;
    Hp += std::min(FloorToInt(static_cast<float>(MaxHp) * percent), missing);
}

// Only hits that carry a bullet heal the core, and only while the party's drain condition is
// active.
void GameMonster::DrainLife(const HitInfo& info) {
    if (!info.Bullet || !Controller()->Party() || !Controller()->Core()) return;
    const auto& drain = Controller()->Party()->GetCondition(PartyCondition::DrainLife);
    if (drain.Active()) Controller()->Core()->HealByMaxHpPercent(drain.Value, drain.RemainTime());
}

void GameMonster::CrowdControlOnDamaged(const HitInfo& info) {
    // ImmuneKnockBack bars the knock back and the freeze, but not the stun and slow further down;
    // ImmuneCc bars all four. A hit with IgnoreResist gets past both.
    if (info.IgnoreResist || !(ImmuneCc() || Descriptor->ImmuneKnockBack)) {
        KnockBackOrFreeze(info);
    } else if (info.IsKnockBack && info.CheckKnockBackImmune) {
        MonsterConditionExtension::SpawnImmuneEffect(*this);
    }

    if (ImmuneCc() && !info.IgnoreResist) return;
    if (info.StunDuration > 0.0f) MonsterConditionExtension::SetStun(*this, info.StunDuration, true);
    if (info.SlowMoveSpeed)
        GetCondition(MonsterCondition::SlowMoveSpeed)
            .Set(info.SlowMoveSpeedPercent, info.SlowMoveSpeedDuration);
}

void GameMonster::KnockBackOrFreeze(const HitInfo& info) {
    const GameSettings& settings = G::GameSettings();
    // A missing duration or distance is filled from the settings, each by itself.
    const auto knockBack = [&](std::optional<float> duration, std::optional<float> distance,
                               const Vector3& direction) {
        Movement.KnockBack(duration.value_or(settings.MonsterKnockBackDuration),
                           direction * distance.value_or(settings.MonsterKnockBackDistance));
    };

    // At most one of the three applies: the hit's own knock back goes before the row's, and a
    // monster that is pushed is not frozen as well.
    if (info.IsKnockBack) {
        knockBack(info.KnockBackDuration, info.KnockBackDistance, info.KnockBackVector.value_or(kForward));
    } else if (Descriptor->KnockBackOnHit) {
        knockBack(Descriptor->KnockBackDuration, Descriptor->KnockBackDistance, kForward);
    } else {
        // The hit's value goes first, then the row's, then the settings'. Only a missing value is
        // passed over: an explicit 0 in the hit counts as given and means no freeze.
        const float freeze =
            info.FreezeDuration.value_or(Descriptor->FreezeDuration.value_or(settings.MonsterFreezeDuration));
        if (freeze > 0.0f) GetCondition(MonsterCondition::Sleep).SetIfLongerThan(freeze);
    }
}

void GameMonster::TryDestroy(bool forceDie, bool dieTrigger, bool isDropItem, HitState hitState,
                             const MonsterDeathAnimation* deathAnimation) {
    // This lets a forced death reach a monster that already lies waiting to revive. Its wait has
    // to be stopped, or it would still get up while the despawn is running.
    const bool forfeitsRevival = forceDie && _reviveCount > 0;
    if (forfeitsRevival) {
        _reviveCount = 0;
        _reviveWait.Stop();
    }
    if (forfeitsRevival || !IsDown()) {
        BasicState = BasicStateType::Dead;
        // A slowed or hastened monster dies at normal speed.
        SetAnimationTimeScale(1.0f);
        // A forfeited count is zero by now, so a forced death takes the despawn branch.
        if (_reviveCount > 0) {
            _reviveWait = StartRoutine(WaitForRevive());
        } else {
            StartRoutine(WaitForDespawn(dieTrigger, isDropItem, hitState, deathAnimation));
        }
    }
    if (isDropItem) DropTreasure();
}

void GameMonster::DropTreasure() {
    // Without a balance row there is no treasure group to pick from, and nothing drops.
    const auto treasure =
        m_halvekCharData ? HalvekTreasure::PickRandomTreasure(m_halvekCharData->TreasureGroupID) : nullptr;
    if (!treasure) return;
    const CurrencyAmount money = treasure->GetRewardData().moneyReward();
    if (money.isEmpty()) return;
    CurrencyItemDrop::Spawn(*Controller(), money.m_eCurrency, money.m_lAmount, transform().position(), IsBoss,
                            1.0f);
}

// Common to both kinds of death. Both routines switch the collision on again when they end.
void GameMonster::Fall() {
    SetCollisionEnable(false);
    Movement.StopAbnormalMovement();
    _spawnAudioObject.Stop();
    if (!IsBoss) Controller()->OnHideHpBar(transform());
}

// A boss is heard the same wherever it stands; others are played by their depth on the field.
void GameMonster::PlayDieSound() {
    if (IsBoss) {
        SoundManager::ReqPlayEffectGroup(Descriptor->DieSound);
    } else {
        SoundManager::ReqPlayEffectGroupDistance(Descriptor->DieSound, _position.z);
    }
}

Routine GameMonster::WaitForRevive() {
    Fall();
    Movement.SetReturnPosition();
    MonsterEffects::SpawnAt("Monster_Dead", transform(), RenderLayer::Near);
    PlayDieSound();
    Animator->PlayDie(HitState::Normal, false, nullptr);
    // With a ReviveTime of 3 it lies for 2 seconds and gets up during the last one.
    co_yield WaitFixedSeconds(Descriptor->ReviveTime - kReviveAnimationTime);

    Animator->PlayRevive();
    // The minimum matters for short times: with a ReviveTime of 0.4 this waits 0.4 and not a full
    // second.
    co_yield WaitFixedSeconds(std::min(Descriptor->ReviveTime, kReviveAnimationTime));

    // Counted only now, because IsDead() looks at this number. Lowered before the waits, it would
    // make a monster on its last revival pass for dead for good while it lies there.
    --_reviveCount;
    SetCollisionEnable(true);
    Revive();
}

void GameMonster::Revive() {
    BasicState = BasicStateType::Normal;
    Hp = MaxHp;
    Movement.OnRevived();
    // Has to come before the silence below, which it would otherwise clear away.
    ClearConditions();
    _regenTickTimer.Start(G::GameSettings().MonsterRegenHpTickTime);
    GetCondition(MonsterCondition::Silence).Set(kSilenceAfterRevival);
}

/// `deathAnimation` is only read before the first wait.
Routine GameMonster::WaitForDespawn(bool dieTrigger, bool isDropItem, HitState hitState,
                                    const MonsterDeathAnimation* deathAnimation) {
    const GameSettings& settings = G::GameSettings();
    Fall();
    if (!Controller()->WaveManager().IsSkipWave)
        MonsterEffects::SpawnAt("Monster_Dead", transform(), RenderLayer::Near);
    PlayDieSound();
    // The listeners are called before the wave manager is told of the death. WaitForRevive does
    // neither, so a death that will be undone does not count as one.
    if (dieTrigger) OnDeadEvent.Call();
    Controller()->WaveManager().OnMonsterDespawned(*this, isDropItem);

    // In an endless stage a boss falls through to the animations of ordinary monsters.
    if (IsBoss && !IsEndlessStage()) {
        Animator->PlayBossDie();
    } else if (_hasDeadSpawn) {
        Animator->PlayDie();
    } else {
        Animator->PlayDie(hitState, true, deathAnimation);
    }

    const float corpseTime = IsBoss ? settings.BossLootingTime : settings.MonsterDeathTime;
    // In a skipped wave the short interval replaces the corpse time, for bosses too. The choice is
    // made once, so a skip that begins later does not shorten this wait.
    const ActiveTimer timer(TimerUpdateType::FixedUpdate,
                            Controller()->WaveManager().IsSkipWave ? settings.WaveSkipInterval : corpseTime);
    while (timer.Active()) {
        // A corpse lies on the ground, and the ground is rolling past.
        const float scroll = Controller()->WaveManager().ScrollScale;
        // With a scroll scale of 1, a scroll duration of 10 seconds and a step of 0.02, the corpse
        // moves 0.02 * 1800 / 10 = 3.6 units towards the viewer's side each step. The scale is
        // read anew each step, so the corpse stops when the ground does. A boss stays where it
        // fell.
        if (!IsBoss && scroll > 0.0f)
            Move(-kForward * (Time::fixedDeltaTime() * scroll * kBackgroundCycleLength /
                              settings.BackgroundScrollDuration));
        co_yield NextFixedStep;
    }
    // Undoes what Fall() did, so that the pooled object is not handed out again with its collision
    // off.
    SetCollisionEnable(true);
    SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, transform());
}

Routine GameMonster::ProcessTimeLimitedLife(float time) {
    co_yield WaitFixedSeconds(time);
    // Forced, so that revivals cannot stretch the limited life.
    TryDestroy(true, true, true);
}

} // namespace halvek
