/*
 * Declares the battle's tuning as plain public members, reached through value(), with the loaded
 * copy held privately. The zero and empty initializers are placeholders for a default object and
 * not playable values, since value() hands out only what was loaded. Members are grouped by what
 * they tune, from the collision world and the player to monsters, endless mode and drops.
 */
#pragma once

#include "game/data/settings/hit_animation.h"

namespace halvek {

/// The battle's tuning. Distances are field units and times are seconds; a two-component range is
/// (minimum, maximum), and a two-component size or point is (x, z).
struct GameSettings {
    // The path that value() loads from. LoadGameSettings accepts any other.
    static constexpr const char* assetPath = "GameSettings";

    // Must list each new member, or the member stays at its initializer after a load.
    static void Describe(Fields<GameSettings>& fields);

    /// Loads the asset on first use, and throws while it is missing.
    static GameSettings& value();
    // Replaces the current settings and returns false if none were loaded. References from earlier
    // value() calls must not be used afterwards.
    static bool LoadGameSettings(const std::string& path);

    Vector2 CollisionWorldMin{};
    Vector2 CollisionWorldMax{};
    float CollisionWorldScale = 0.0f;
    int CollisionWorldShift = 0;

    Vector2 TankCollisionSize{};
    float bulletMaxDistance = 0.0f;
    float FarMidLayerBorder = 0.0f;
    float MidNearLayerBorder = 0.0f;

    float PlayerAiMoveSpeed = 0.0f;
    float PlayerAiEngageSpeed = 0.0f;
    float PlayerAiEvasionSpeed = 0.0f;
    float PlayerGatherStartMoveSpeed = 0.0f;
    float PlayerGatheringMoveSpeed = 0.0f;
    float PlayerGatherStopTime = 0.0f;
    float PlayerMoveLimit = 0.0f;
    float PlayerFaintTime = 0.0f;
    float PlayerDamageFreeTime = 0.0f;
    float PlayerBuffItemRange = 0.0f;
    Vector2 PlayerBuffItemRangeOffset{};
    float PlayerRadius = 0.0f;
    float PlayerPowerUpBulletScale = 0.0f;
    float PlayerAiAttackUpdateInterval = 0.0f;
    float PlayerShootingSkillUpdateInterval = 0.0f;
    // A pair, while the archer and warrior ranges below are single distances. The mage and shaman
    // members also include counts of targets, which are integers and not distances.
    Vector2 PlayerTargetDetectionRange{};
    float ArcherClassTargetDetectionRange = 0.0f;
    float WarriorClassTargetDetectionRange = 0.0f;
    int MageClassTargetDetectionCount = 0;
    float ShamanClassTargetHitRange = 0.0f;
    int ShamanClassTargetDetectionCount = 0;

    float SkillGlobalCoolDown = 0.0f;
    float SkillCoolDownReductionOnWaveStart = 0.0f;
    int HealDropPointMax = 0;

    // One animation for each kind of hit, each held by value, so tuning one leaves the others
    // alone.
    HitAnimation MonsterNormalHit;
    HitAnimation MonsterCriticalHit;
    HitAnimation MonsterResistHit;
    HitAnimation MonsterArmorHit;
    HitAnimation MonsterInvincibleHit;
    float MonsterRegenHpTickTime = 0.0f;
    float MonsterHpShowDuration = 0.0f;
    float MonsterKnockBackDuration = 0.0f;
    float MonsterKnockBackDistance = 0.0f;
    float MonsterFreezeDuration = 0.0f;
    float MonsterEvasionHpPercent = 0.0f;
    float MonsterEvasionTime = 0.0f;
    float MonsterEvasionDistance = 0.0f;
    float MonsterRespawnMaxZ = 0.0f;
    float MonsterGrowInterval = 0.0f;
    // A list of pairs that may be empty, so a reader needs an answer for the case where no pair
    // applies.
    std::vector<Vector2> MonsterDistanceMoveSpeedMultiplier;
    float MonsterMeleeAttackDistance = 0.0f;

    float MonsterDeathTime = 0.0f;
    Vector2 MonsterDeathAnimationRateRange{};
    Vector3 MonsterDeathAnimationDistance{};
    float MonsterDeathAnimationTime = 0.0f;
    Vector3 MonsterDeathScaleNormal{};
    Vector3 MonsterDeathScaleCritical{};
    Vector3 MonsterDeathScaleResist{};

    float BossLootingTime = 0.0f;
    int BossDropCount = 0;
    Vector3 BossDropOffset{};
    std::vector<Vector3> BossDropOffsetRange;

    std::string MeteorPrefab;
    int MeteorMonsterId = 0;
    float MeteorAttackBase = 0.0f;
    float MeteorAttackAdd = 0.0f;
    float MeteorAttackAdd2 = 0.0f;

    int EndlessWaveCount = 0;
    float EndlessWaveMeteorSpawnTime = 0.0f;
    float EndlessBulletClearDuration = 0.0f;
    // The length comes from the asset. Test it before indexing by a step or a wave.
    std::vector<float> EndlessBulletClearDistances;
    float EndlessTagGatherItemsDelay = 0.0f;
    float EndlessTagGatherItemsSpeed = 0.0f;
    float EndlessCloudsSkipFactor = 0.0f;
    std::vector<Vector3> EndlessTagCenterPositions;
    float EndlessTagJumpHeight = 0.0f;
    std::vector<Vector3> EndlessTagRushStartPositions;
    float EndlessTagMoveCenterDuration = 0.0f;
    float EndlessTagRushDuration = 0.0f;
    float EndlessTagRushScale = 0.0f;
    float EndlessTagRushInvincibleDuration = 0.0f;
    float EndlessMonsterDeathTime = 0.0f;

    float WaveSkipInterval = 0.0f;
    float WaveSkipScrollScale = 0.0f;
    float WaveSkipScrollDuration = 0.0f;
    float WaveSkipSplashDelay = 0.0f;
    float WaveSkipEffectDuration = 0.0f;

    // Boss coins have bounce and fall speed ranges but, unlike normal coins, no fall position or
    // base speed of their own.
    Vector2 CoinBossDropBounceZRange{};
    Vector2 CoinBossDropBounceDuration{};
    Vector2 CoinBossDropFallSpeedRange{};
    float CoinBossDropSpreadX = 0.0f;
    Vector2 CoinNormalDropBounceZRange{};
    Vector2 CoinNormalDropBounceDuration{};
    float CoinNormalDropFallPosZ = 0.0f;
    float CoinNormalDropFallBaseSpeed = 0.0f;
    Vector2 CoinNormalDropFallSpeedRange{};
    float CoinNormalDropSpreadX = 0.0f;

    // Buffs have the same set of values as normal coins, held separately so that each can be tuned
    // alone.
    Vector2 BuffDropBounceZRange{};
    Vector2 BuffDropBounceDuration{};
    float BuffDropFallPosZ = 0.0f;
    float BuffDropFallBaseSpeed = 0.0f;
    Vector2 BuffDropFallSpeedRange{};
    float BuffDropSpreadX = 0.0f;
    // Items dropped on a hit have bounce and spread values only, with none for a fall.
    Vector2 OnHitItemDropBounceZRange{};
    Vector2 OnHitItemDropBounceDuration{};
    float OnHitItemSpreadRangeX = 0.0f;

    float BackgroundScrollDuration = 0.0f;
    float BigDamageRatio = 0.0f;
    float SmallDamageRatio = 0.0f;

private:
    // Empty until the first load. Being inline, it is one pointer for the whole program although
    // it is defined in a header. Callers get references and no share of ownership, so they cannot
    // keep old settings alive.
    static inline std::shared_ptr<GameSettings> s_settings;
};

} // namespace halvek
