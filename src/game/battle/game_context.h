#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/settings/g.h"

namespace halvek {

struct Character;
struct Stage;
enum class GameResult;

/// The one record of the game being played: its stage, and the figures that the scene writes when it ends.
class GameContext {
public:
    struct Member {
        std::shared_ptr<Character> CharacterDesc() const;

        int CharacterId = 0;
        std::int16_t Level = 0;
        int SkillId = 0;
        std::int16_t PowerLevel = 0;
        int AwakeningData = 0;
    };

    struct GameStatisticsData {
        int NormalDamage = 0;
        int SkillDamage = 0;
    };

    /// Switches for profiling. With any of them present the tank never falls.
    struct DevPerformanceTest {
        float MonsterLifeTime = 0.0f;
        bool HideRender = false;
        bool UseSkill = false;
        bool FasterGame = false;
        bool HideBackground = false;
        bool DisableCollision = false;
    };

    static GameContext& Instance();

    /// 0 before the first stage.
    int StageId() const;
    /// An id without a row changes nothing.
    void SetStageId(int id);

    /// On a horde stage, the same character in the day's element.
    int GetOverrideCid(int cid) const;

    /// Null before the first stage.
    std::shared_ptr<Stage> StageDesc;
    std::int16_t TankLevel = 0;
    int UserLevel = 0;
    bool StageCleared = false;
    int TutorialEndlessTeamId = 0;
    int EndlessMaxDistance = 0;
    std::vector<Member> Members;
    int PartyOption = 0;
    int RewardMaxCount = 0;
    /// 0 is fire, 1 water and 2 wood.
    int DailyElementIndex = 0;
    int DailyElementSubIndex = 0;
    int GameContinueCount = 0;

    GameResult Result{};
    double PlayTime = 0.0;
    double PauseTime = 0.0;
    std::optional<std::vector<float>> WavePlayTimes;
    std::uint8_t WaveProgress = 0;
    float CoreHealth = 0.0f;
    std::vector<int> FriendRewardIndices;
    std::int16_t SkillUsageCount = 0;
    std::int16_t ManualMoveCount = 0;
    float GameFpsAvg = 0.0f;
    float GameFpsMin = 0.0f;
    std::vector<GameStatisticsData> GameStatisticsDatas;
    bool IsQuickPlay = false;
    bool IsReQuickPlay = false;
    int Distance = 0;
    int AccumDistance = 0;
    bool OfflineGameMode = false;
    bool PvpMyDefenceAttack = false;
    float _preTime = 0.0f;
    float _nextTime = 0.0f;
    int _randomTime = 10;

    std::optional<DevPerformanceTest> DevTestMode;
    bool DevCharacterToolMode = false;
    int DevCharacterToolMonsterOverrideId = 0;
};

} // namespace halvek
