#pragma once

#include "foundation/events/observed_value.h"
#include "foundation/events/subscriptions.h"
#include "foundation/util/manager_state.h"
#include "game/data/types/stage_results.h"
#include "game/meta/mission/achievement_save.h"
#include "game/meta/mission/daily_mission_save.h"
#include "game/meta/mission/guide_mission_save.h"
#include "game/meta/mission/halvek_achievement.h"
#include "game/meta/mission/halvek_daily_mission.h"
#include "game/meta/mission/halvek_guide_mission.h"
#include "game/meta/mission/unit_collection_save.h"

namespace halvek {

class ExploreResult;
class GameCharacterController;
class IUnitInstance;
template <class Record>
class MissionBook;
class StageElement;
class Team;
class Unit;
class UnitHero;
class UnitInstance;
class UnitNormal;

/// Turns what happens in the game into progress on daily missions, the guide, achievements and the unit
/// collection, and pays their claims. The state is static; the one object in the scene listens, and restarts
/// the daily missions. A restore replaces every record, so hold ids and not records.
class MissionManager : public Component {
public:
    template <class Record>
    using Saves = OrderedMap<int, std::shared_ptr<Record>>;
    using CountObserver = EventEx::On<int>;

    /// For each figure that a claim put in the room.
    static inline EventEx::Type<std::shared_ptr<IUnitInstance>> onUnitRewaraded;
    static inline EventEx::Type<const DailyMissionSave&> onDailyMissionRewarded, onDailyMissionAdRewarded;
    static inline EventEx::Type<const GuideMissionSave&> onGuideMissionRewarded;
    static inline EventEx::Type<const AchievementSave&> onAchievementRewarded;
    /// One entry for each step claimed; both are empty when nothing was ready.
    static inline EventEx::Type<const std::vector<CurrencyAmount>&, const std::vector<UnitAmount>&>
        onAchievementRewardedAll;
    static inline EventEx::Type<const UnitCollectionSave&, CurrencyAmount> onUnitCollectionRewarded;

    static void CreateSavedValues();

    // Records. A row without one has not been started.

    static const Saves<DailyMissionSave>& dailyMissionSaves();
    static const Saves<GuideMissionSave>& guideMissionSaves();
    static const Saves<AchievementSave>& achievementSaves();

    /// Null for an id without a row.
    static std::shared_ptr<DailyMissionSave> GetDailyMissionSave(int iMissionID, bool bCreate);
    static std::shared_ptr<DailyMissionSave> GetDailyMissionSave(const HalvekDailyMission& newData,
                                                                 bool bCreate);
    static std::shared_ptr<GuideMissionSave> GetGuideMissionSave(int iMissionID, bool bCreate);
    static std::shared_ptr<GuideMissionSave> GetGuideMissionSave(const HalvekGuideMission& newData,
                                                                 bool bCreate);
    static std::shared_ptr<AchievementSave> GetAchievementSave(int iMissionID, bool bCreate);
    static std::shared_ptr<AchievementSave> GetAchievementSave(const HalvekAchievement& newData,
                                                               bool bCreate);

    /// Null for a character never owned.
    static std::shared_ptr<UnitCollectionSave> GetUnitCollectionSave(int argCharID,
                                                                     UnitCollectionType argType);
    static std::shared_ptr<UnitCollectionSave> GetUnitLevelUpSave(int argCharID);
    static std::shared_ptr<UnitCollectionSave> GetUnitEvolveSave(int argCharID);

    // Claims. One that is refused changes nothing and raises nothing.

    static void RequestDailyMissionReward(int iMissionID);
    /// For after a video.
    static void RequestDailyMissionAdReward(int iMissionID);
    static void RequestGuideMissionReward(int iMissionID);
    static void RequestAchievementReward(int iMissionID);
    /// One step of each achievement that is ready.
    static void RequestAchievementRewardAll();
    static bool ReqUnitCollectionReward(int argCharID, UnitCollectionType argType);

    // How many records wait to be claimed.

    static int completeDailyMissionCount();
    static int completeAchievementCount();
    static int completeHeroCollectionCount();
    static int completeUnitCollectionCount();

    static void SubscribeCompleteDailyMissionCount(const CountObserver& onChanged, bool bCallbackNow);
    static void UnsubscribeCompleteDailyMissionCount(const CountObserver& onChanged);
    static void SubscribeCompleteAchievementCount(const CountObserver& onChanged, bool bCallbackNow);
    static void UnsubscribeCompleteAchievementCount(const CountObserver& onChanged);
    static void SubscribeCompleteHeroCollectionCount(const CountObserver& onChanged, bool bCallbackNow);
    static void UnsubscribeCompleteHeroCollectionCount(const CountObserver& onChanged);
    static void SubscribeCompleteUnitCollectionCount(const CountObserver& onChanged, bool bCallbackNow);
    static void UnsubscribeCompleteUnitCollectionCount(const CountObserver& onChanged);

    // Progress on every row of a kind that takes the sub-type.

    void IncDailyMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount);
    void SetDailyMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount);
    void IncGuideMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount);
    void SetGuideMissionProgress(QUEST_TYPE argType, int argSubType, int argAmount);
    void IncAchievementProgress(QUEST_TYPE argType, int argSubType, int argAmount);
    void SetAchievementProgress(QUEST_TYPE argType, int argSubType, int argAmount);

private:
    using Figure = std::shared_ptr<IUnitInstance>;
    using Hero = std::shared_ptr<UnitHero>;
    template <class Row, class Record>
    using RecordGetter = std::shared_ptr<Record> (*)(const Row&, bool);

    struct State;
    static ManagerState<State> state;

    void OnStart() override;
    void Update() override;
    void OnDestroy() override { _subscriptions.Clear(); }

    void OnLoadComplete();
    static void UpdateDailyMissionSaves();
    static void UpdateAchievementSaves();

    /// Calls `change(row, record)` for each row of the kind that takes the sub-type, and saves the book when
    /// one of the calls returned true.
    template <class Row, class Record>
    static void UpdateMission(MissionBook<Record>& book, RecordGetter<Row, Record> getRecord, QUEST_TYPE type,
                              int subType, auto change);
    static void UpdateDailyMissions(QUEST_TYPE type, int subType, auto change);
    static void UpdateGuideMissions(QUEST_TYPE type, int subType, auto change);
    static void UpdateAchievements(QUEST_TYPE type, int subType, auto change);
    void CountForAll(QUEST_TYPE type, int subType = 0);
    void CountUnitGot(int characterId);
    void CountRecruit() { IncGuideMissionProgress(QUEST_TYPE::EXPLORE_UNIT_RECRUIT, 0, 1); }

    void OnUnitSummoned(Figure) { CountForAll(QUEST_TYPE::UNIT_SUMMON); }
    void OnUnitMerged(Figure) { CountForAll(QUEST_TYPE::UNIT_MERGE); }
    void OnUnitMergedHero(Hero, int, int) { CountForAll(QUEST_TYPE::UNIT_MERGE_HERO); }
    void OnReturnStage(const ReturnInfo&) { CountForAll(QUEST_TYPE::RETURN_STAGE); }
    void OnJumpStage(std::shared_ptr<JumpResult>) { CountForAll(QUEST_TYPE::JUMP_STAGE); }
    void OnTouchChestOpened(CurrencyAmount) { CountForAll(QUEST_TYPE::OPEN_CHEST); }
    void OnTeamCharacterMoved(Ref<GameCharacterController> controller);
    void OnExploreRecruit(std::shared_ptr<ExploreResult>, Figure) { CountRecruit(); }
    void OnExploreRecruitNow(std::shared_ptr<ExploreResult>, Figure) { CountRecruit(); }
    void OnUnitNormalCreated(std::shared_ptr<UnitNormal> unit);
    void OnUnitNormalAdded(std::shared_ptr<UnitNormal> unit, std::shared_ptr<UnitInstance> instance);
    void OnUnitHeroOpened(Hero hero);
    void OnUnitHeroAdded(Hero hero);
    void OnStageFirstClear(StageElement& line);
    void OnUnitLevelUp(std::shared_ptr<Unit> unit);
    void OnUnitEvolve(Hero hero);
    void OnUnitUpgradeOption(Hero hero, int slot);
    void OnLabLevelUp(int researchId, int level);
    void OnTeamChanged(std::shared_ptr<Team> team);

    static void InitUnitCollection();
    static void SetUnitCollectionLevelUp(int argCharID, int argLevel);
    static void SetUnitCollectionEvolve(int argCharID, int argEvolve);
    static void SetMilestoneProgress(int characterId, UnitCollectionType type, int progress);
    static void UpdateUnitCollectionSaves();

    bool m_bInitialized = false;
    Subscriptions _subscriptions;
};

} // namespace halvek
