#pragma once

#include "engine/scene/transform.h"
#include "foundation/util/active_timer.h"
#include "game/battle/hit_info.h"

namespace halvek {

class ParticleSystem;
struct TankSkill;
enum class MonsterBalloonType;
enum class TankStatType;

/// Hears what happens in a battle. Override what you care about, and copy a timer to keep it.
class GameControlListener : public Tracked {
public:
    // The tank.
    virtual void OnCoreHit(Ref<Transform> /*source*/, float /*maxHp*/, Ref<BulletBase> /*bulletSource*/,
                           Vector3 /*offset*/, int /*damage*/, std::optional<int> /*finalDamage*/) {}
    virtual void OnCoreHeal(int /*amount*/, std::optional<float> /*duration*/) {}
    virtual void OnCoreHpChanged(int /*index*/, int /*maxHp*/, int /*hp*/) {}
    virtual void OnCoreDestroyed() {}
    virtual void OnTankSkillUsed(const TankSkill& /*skill*/) {}
    virtual void OnTankStatActivated(TankStatType /*type*/) {}
    virtual void OnCoreChangeByDestoryedEndless(int /*index*/) {}

    // Keys and team changes.
    virtual void OnKeyGained() {}
    virtual void OnTagButtonUsed(int /*index*/) {}
    virtual void OnTeamTaggedReady(int /*index*/) {}
    virtual void OnTeamTaggedFinish(int /*index*/) {}

    // Active skills; `index` is the character's place in its team.
    virtual void OnSkillInit(int /*index*/, const Handler<void(Ref<Object>)>& /*callback*/,
                             bool /*initialCoolDown*/, float /*duration*/, float /*maxTime*/) {}
    virtual void OnSkillActive(int /*index*/, bool /*enable*/) {}
    virtual void OnSkillUsed(int /*index*/) {}
    virtual void OnSkillCoolDown(int /*index*/, float /*duration*/) {}
    virtual void OnSkillRecovery(int /*index*/, Vector3 /*pos*/) {}
    virtual void OnSkillEffectSet(int /*index*/, Ref<ParticleSystem> /*eff*/, Vector3 /*offset*/) {}
    virtual void OnSkillToggled(int /*index*/, bool /*toggled*/) {}
    virtual void OnSkillHit(Vector3 /*pos*/, int /*damage*/, int /*type*/) {}

    // Pickups and touch.
    virtual void OnPowerUpBuffActivated(float /*duration*/) {}
    virtual void OnCoreHealBuffActivated(float /*percent*/) {}
    virtual void OnTakenPartyPowerUpItem() {}
    virtual void OnShowWaveSkipSplash(float /*duration*/) {}
    virtual void OnInputPressed() {}
    virtual void OnInputReleased() {}
    virtual void OnHealDropPointChanged(int /*point*/, int /*maxPoint*/) {}

    // Bosses, and what is shown over monsters.
    virtual void OnBossSpawned(Ref<GameMonster> /*monster*/, bool /*lastWave*/) {}
    virtual void OnBossDespawned(Ref<GameMonster> /*monster*/) {}
    virtual void OnBossHit(Ref<GameMonster> /*monster*/, Ref<Object> /*source*/, const DamageInfo& /*di*/) {}
    virtual void OnBossActionCanceled(Ref<GameMonster> /*monster*/) {}
    virtual void OnBalloonEnable(const std::string& /*text*/, MonsterBalloonType /*type*/) {}
    virtual void OnBalloonUpdate(Ref<Transform> /*tf*/, Vector3 /*offset*/) {}
    virtual void OnBalloonDisable() {}
    virtual void OnWarningEnable() {}
    virtual void OnWarningDisable() {}
    virtual void OnShowImageEffect(const std::string& /*spriteName*/, Ref<Transform> /*target*/,
                                   Vector2 /*offset*/, float /*scale*/) {}
    virtual void OnShowCountLabel(Ref<Transform> /*target*/, const ActiveTimer& /*timer*/, Vector2 /*scale*/,
                                  Vector2 /*offset*/) {}
    virtual void OnHideCountLabel(Ref<Transform> /*target*/) {}

    // The stage; waves are counted from 1.
    virtual void OnWaveCountUpdate(int /*current*/, int /*total*/) {}
    virtual void OnWaveChanged(bool /*skipWave*/) {}
    virtual void OnWaveStart(int /*wave*/, const std::string& /*backgroundImage*/,
                             CharacterElement /*element*/, int /*total*/, float /*scrollDuration*/,
                             bool /*skipWave*/) {}
    virtual void OnWaveRemainTimeChanged(int /*seconds*/) {}
    virtual void OnStageClear() {}
    virtual void OnIntroStageClear() {}
    virtual void LogicPlayTimeUpdated(float /*time*/) {}
    virtual void OnGameDistanceUpdate(int /*distance*/) {}
    virtual void OnEndlessNoticeUpdate(int /*distance*/, int /*targetDistance*/) {}
    virtual void OnBackgroundScrollScaleChanged(float /*scale*/) {}

    // Health bars.
    virtual void OnShowHpBar(Ref<Transform> /*target*/, const Handler<float()>& /*getRateFunc*/,
                             Color /*color*/, const ActiveTimer& /*timer*/, Vector2 /*scale*/,
                             Vector2 /*offset*/) {}
    virtual void OnHideHpBar(Ref<Transform> /*target*/) {}
};

} // namespace halvek
