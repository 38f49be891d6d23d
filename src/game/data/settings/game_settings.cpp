/*
 * Loads the battle tuning on demand and keeps it in one shared pointer. value() returns the loaded
 * settings and loads them itself only while the pointer is empty, so callers need no set-up step.
 * LoadGameSettings can also be called directly to replace the settings from a given path. Describe
 * lists the members for the reflection layer.
 */
#include "game/data/settings/game_settings.h"

#include "game/data/settings/template_settings.h"

namespace halvek {

void GameSettings::Describe(Fields<GameSettings>& fields) {
    // Each HitAnimation member is a single entry here, because that struct describes its own
    // parts. A new part of a hit animation is therefore added there and not in this list.
    HALVEK_FIELDS(
        fields, CollisionWorldMin, CollisionWorldMax, CollisionWorldScale, CollisionWorldShift,
        TankCollisionSize, bulletMaxDistance, FarMidLayerBorder, MidNearLayerBorder, PlayerAiMoveSpeed,
        PlayerAiEngageSpeed, PlayerAiEvasionSpeed, PlayerGatherStartMoveSpeed, PlayerGatheringMoveSpeed,
        PlayerGatherStopTime, PlayerMoveLimit, PlayerFaintTime, PlayerDamageFreeTime, PlayerBuffItemRange,
        PlayerBuffItemRangeOffset, PlayerRadius, PlayerPowerUpBulletScale, PlayerAiAttackUpdateInterval,
        PlayerShootingSkillUpdateInterval, PlayerTargetDetectionRange, ArcherClassTargetDetectionRange,
        WarriorClassTargetDetectionRange, MageClassTargetDetectionCount, ShamanClassTargetHitRange,
        ShamanClassTargetDetectionCount, SkillGlobalCoolDown, SkillCoolDownReductionOnWaveStart,
        HealDropPointMax, MonsterNormalHit, MonsterCriticalHit, MonsterResistHit, MonsterArmorHit,
        MonsterInvincibleHit, MonsterRegenHpTickTime, MonsterHpShowDuration, MonsterKnockBackDuration,
        MonsterKnockBackDistance, MonsterFreezeDuration, MonsterEvasionHpPercent, MonsterEvasionTime,
        MonsterEvasionDistance, MonsterRespawnMaxZ, MonsterGrowInterval, MonsterDistanceMoveSpeedMultiplier,
        MonsterMeleeAttackDistance, MonsterDeathTime, MonsterDeathAnimationRateRange,
        MonsterDeathAnimationDistance, MonsterDeathAnimationTime, MonsterDeathScaleNormal,
        MonsterDeathScaleCritical, MonsterDeathScaleResist, BossLootingTime, BossDropCount, BossDropOffset,
        BossDropOffsetRange);
    HALVEK_FIELDS(fields, MeteorPrefab, MeteorMonsterId, MeteorAttackBase, MeteorAttackAdd, MeteorAttackAdd2,
                  EndlessWaveCount, EndlessWaveMeteorSpawnTime, EndlessBulletClearDuration,
                  EndlessBulletClearDistances, EndlessTagGatherItemsDelay, EndlessTagGatherItemsSpeed,
                  EndlessCloudsSkipFactor, EndlessTagCenterPositions, EndlessTagJumpHeight,
                  EndlessTagRushStartPositions, EndlessTagMoveCenterDuration, EndlessTagRushDuration,
                  EndlessTagRushScale, EndlessTagRushInvincibleDuration, EndlessMonsterDeathTime,
                  WaveSkipInterval, WaveSkipScrollScale, WaveSkipScrollDuration, WaveSkipSplashDelay,
                  WaveSkipEffectDuration, CoinBossDropBounceZRange, CoinBossDropBounceDuration,
                  CoinBossDropFallSpeedRange, CoinBossDropSpreadX, CoinNormalDropBounceZRange,
                  CoinNormalDropBounceDuration, CoinNormalDropFallPosZ, CoinNormalDropFallBaseSpeed,
                  CoinNormalDropFallSpeedRange, CoinNormalDropSpreadX, BuffDropBounceZRange,
                  BuffDropBounceDuration, BuffDropFallPosZ, BuffDropFallBaseSpeed, BuffDropFallSpeedRange,
                  BuffDropSpreadX, OnHitItemDropBounceZRange, OnHitItemDropBounceDuration,
                  OnHitItemSpreadRangeX, BackgroundScrollDuration, BigDamageRatio, SmallDamageRatio);
}

GameSettings& GameSettings::value() {
    // The order of the two tests matters: once settings are held, the load is skipped. After a
    // failed load the pointer is still empty, so the next call tries again. The dereference below
    // relies on ThrowMissingSettings not returning.
    if (!s_settings && !LoadGameSettings(assetPath)) ThrowMissingSettings(assetPath);
    // The reference is good only while these settings are held. Fetch it again after a reload
    // instead of storing it.
    return *s_settings;
}

bool GameSettings::LoadGameSettings(const std::string& path) {
    // The old settings are let go even if the new load yields nothing. The next value() then loads
    // from assetPath, whatever path was given here.
    s_settings = JsonAssetHelper::LoadFromJson<GameSettings>(path);
    return s_settings != nullptr;
}

} // namespace halvek
