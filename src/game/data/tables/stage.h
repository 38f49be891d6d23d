#pragma once

#include "game/data/tables/region.h"
#include "game/data/types/character_class.h"
#include "game/data/types/character_element.h"

namespace halvek {

enum class StageRewardIconType { None, Experience, Evolution, Gold };

/// What a stage plays and shows. Its id is its region's plus its number there. The table loads on first use.
struct Stage {
    using Rows = OrderedMap<int, std::shared_ptr<Stage>>;

    static constexpr int kStagesPerRegion = 100;

    static void Describe(Fields<Stage>& fields);
    static void Load();
    static const Rows& Table();
    static std::shared_ptr<Stage> GetData(int id) { return Table().Get(id); }

    /// Null when the region has no row; the type is then `None`.
    std::shared_ptr<Region> ParentRegion() const;
    RegionType Type() const;
    int OrdinalNumber() const { return Id % kStagesPerRegion; }

    float GetMonsterHpMultiplier() const { return MonsterHpMultiplier.value_or(1.0f); }
    float GetBulletHpMultiplier() const { return BulletHpMultiplier.value_or(GetMonsterHpMultiplier()); }
    /// A stage adds no immunity to its monsters' own.
    bool GetImmuneCC() const { return false; }
    bool GetImmuneSkill() const { return false; }

    int Id = 0;
    std::string WavePath;
    std::vector<std::string> BackgroundImages;
    int BossGrade = 0;
    std::optional<float> MonsterHpMultiplier;
    std::optional<float> BulletHpMultiplier;
    std::optional<float> MonsterMoveSpeedMultiplier;
    std::vector<Vector2> MonsterDistanceMoveSpeedMultiplier;
    bool UseMonsterDistanceMoveSpeed = false;
    bool IgnoreCounterDamage = false;

    // Part of the file format; the game does not read these.
    std::string Name;
    int RequiredRank = 0;
    int Stamina = 0;
    CharacterElement Element{};
    std::vector<CharacterClass> BannedClasses;
    std::vector<CharacterElement> BannedElements;
    std::vector<int> BannedBaseGrades;
    StageRewardIconType RewardIconType{};
    int RewardExp = 0;
    int RewardGold = 0;
    int GoldDropCount = 0;
    std::vector<float> RewardSpawnCountRange;
    float RewardProbabilityCorrection = 0.0f;
    float RewardPowerBonusProbability = 0.0f;
    std::int16_t DefeatRewardStamina = 0;
    float ScoreFactor = 0.0f;
    int GradeId = 0;
    std::vector<int> GradeTimeLimit;
    float FriendRaidEncounterProbability = 0.0f;
    int BossHpBarCount = 0;
    std::string Bgm;
    std::string DataPostfix;
    std::vector<int> MonsterBuffIds;
    float TankDamageTakenMultiplier = 0.0f;
    bool TankIndestructible = false;
    int RecommendedAttackPower = 0;
    std::uint8_t MaxDailyPlayCount = 0;
    int MinLevel = 0;
    int WaveDistance = 0;
    std::vector<int> WaveBonusDistanceStep;

private:
    static inline std::optional<Rows> s_dicTable;

    mutable std::shared_ptr<Region> _parentRegion;
};

} // namespace halvek
