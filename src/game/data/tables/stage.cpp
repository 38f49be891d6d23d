/*
 * Loads the stage table on first use and links each stage to its region through the id alone. A
 * stage finds its region on the first request and keeps the pointer, and its type is read from
 * that region.
 */
#include "game/data/tables/stage.h"

#include "game/data/tables/read_rows.h"

namespace halvek {

void Stage::Describe(Fields<Stage>& fields) {
    HALVEK_FIELDS(fields, Id, WavePath, BackgroundImages, BossGrade, MonsterHpMultiplier, BulletHpMultiplier,
                  MonsterMoveSpeedMultiplier, MonsterDistanceMoveSpeedMultiplier, UseMonsterDistanceMoveSpeed,
                  IgnoreCounterDamage, Name, RequiredRank, Stamina, Element, BannedClasses, BannedElements,
                  BannedBaseGrades, RewardIconType, RewardExp, RewardGold, GoldDropCount,
                  RewardSpawnCountRange, RewardProbabilityCorrection, RewardPowerBonusProbability,
                  DefeatRewardStamina, ScoreFactor, GradeId, GradeTimeLimit, FriendRaidEncounterProbability,
                  BossHpBarCount, Bgm, DataPostfix, MonsterBuffIds, TankDamageTakenMultiplier,
                  TankIndestructible, RecommendedAttackPower, MaxDailyPlayCount, MinLevel, WaveDistance,
                  WaveBonusDistanceStep);
}

void Stage::Load() {
    s_dicTable = ReadRows("StageTable.json", &Stage::Id);
}

const Stage::Rows& Stage::Table() {
    if (!s_dicTable) Load();
    return *s_dicTable;
}

std::shared_ptr<Region> Stage::ParentRegion() const {
    // Stage 1234 has ordinal 34, so its region is 1200. A null result is not remembered, so a
    // missing region is looked up again at each call. A found one is kept even if the region table
    // is loaded again later.
    if (!_parentRegion) _parentRegion = Region::GetData(Id - OrdinalNumber());
    return _parentRegion;
}

RegionType Stage::Type() const {
    const auto region = ParentRegion();
    return region ? region->Type : RegionType::None;
}

} // namespace halvek
