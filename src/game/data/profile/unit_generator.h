#pragma once

#include <limits>

#include "engine/scene/component.h"
#include "foundation/util/manager_state.h"
#include "framework/cloud/cloud_daily_observable_value.h"
#include "game/data/types/option.h"
#include "game/data/units/unit_instance.h"

namespace halvek {

/// Summoning. Points come back on a timer, more slowly as the day's summons add up, and each buys a soldier
/// of the first rank. Research lets it summon and merge by itself; the timed auto play does both quickly and
/// opens the chest, and the timed speed-up halves the wait for a point.
class UnitGenerator : public Component {
public:
    using Figure = std::shared_ptr<IUnitInstance>;

    enum class SUMMON_STEP { NORMAL, SLOW, FINAL };

    static constexpr int DEFAULT_MAX_GEN_POINT = 10;
    static constexpr int SUMMON_MAX_COUNT_NORMAL = 2500;
    static constexpr int SUMMON_MAX_COUNT_SEASONTICKET_NORMAL = 10000;
    static constexpr int SUMMON_MAX_COUNT_SLOW = 4500;
    static constexpr int SUMMON_COUNT_AD_REFILL = 1000;
    static constexpr float AUTO_PLAY_REFILL_TIME_AD = 600.0f;
    static constexpr float AUTO_PLAY_REFILL_TIME_GEM = 2400.0f;
    static constexpr float AUTO_PLAY_MAX_DURATION = 2400.0f;
    static constexpr int AUTO_PLAY_PRICE = 100;
    static constexpr float AUTO_PLAY_SUMMON_COOLTIME = 0.5f;
    static constexpr float AUTO_PLAY_MERGE_COOLTIME = 0.5f;
    static constexpr float SPEED_UP_REFILL_TIME_AD = 600.0f;
    static constexpr float SPEED_UP_REFILL_TIME_GEM = 2400.0f;
    static constexpr float SPEED_UP_MAX_DURATION = 2400.0f;
    static constexpr float SPEED_UP_MULTIPLIER = 0.5f;
    static constexpr int SPEED_UP_PRICE = 100;

    static inline EventEx::Type<Figure> onSummonUnit;
    static inline EventEx::Type<SUMMON_STEP> onSummonStep;
    /// The two reasons to refuse a summon.
    static inline EventEx::Type<> onFullRoom, onSummonNotReady;
    static inline EventEx::Type<Figure> onAutoSummoned, onAutoMerged;

    static void CreateSavedValues();
    /// True once the first battle has started.
    static bool isInitialized();

    static ObEncInt& genPoint();
    static ObEncInt& genPointMax();
    /// Seconds for a point, and seconds until the next one.
    static ObEncFloat& unitGenInterval();
    static float unitGenRemainTime();

    static SUMMON_STEP currentSummonStep();
    /// Today's summons in the current step and how many it allows; both are 0 in the last step.
    static int currentSummonCount();
    static int currentSummonMaxCount();
    static ObEncInt& summonCountNormal();
    static ObEncInt& summonCountSlow();
    static int summonMaxCountNormal();
    static float summonIntervalStepMultiplier();

    /// The ad refills left today.
    static CloudDailyObEncInt& summonDayNormalRefillPoint();
    static CloudDailyObEncInt& autoPlayDayRemainCount();

    static bool isAutoPlayAvailable();
    static ObEncBool& isAutoPlayOpened();
    static ObEncBool& isAutoPlay();
    static ObEncBool& isSpeedUp();
    /// Whole seconds.
    static ObInt& autoPlayRemainTime();
    static ObInt& speedUpRemainTime();
    static bool isSpeedUpRefillAvailable();

    /// Null when refused.
    static Figure ReqGenUnit(Vector2 position);
    /// May go past the maximum.
    static void AddGenPoint(int amount);
    static void FirstStart();

    /// These grant the reward of an ad that was watched or, with `useGem`, sell more time. How often they are
    /// offered is for the screens to decide.
    static void RefillSummonCount();
    static void AddAutoPlayTime(bool useGem);
    static void AddSpeedUpTime(bool useGem);

    float autoSummonCooltime() const;
    float autoMergeCooltime() const;
    void InitAutoSummon();
    void InitAutoMerge();

private:
    static constexpr float kNever = std::numeric_limits<float>::max();

    struct State;
    static ManagerState<State> state;

    void OnStart() override;
    void Update() override { UpdateUnitGen(); }
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnLoadComplete();
    /// Also after a restore: a total that it takes back to 0 raises no event.
    void ApplyOptions();
    void OnOption(OPTION option, float total);
    void OnPlayerLevel(const ObEncInt& level);
    void RestartAutoTimers();

    static void ResetInterval();
    static void UpdateUnitGen();
    static void UpdateSummonStep();
    /// Returns the seconds until the next point.
    static float Regenerate();
    static void UpdateSpeedUp();
    void UpdateAutoPlay();
    void UpdateAutoChest();
    void UpdateAutoSummon();
    void UpdateAutoMerge();

    float m_fAutoSummonCooltime = kNever;
    float m_fAutoMergeCooltime = kNever;
    double m_fAutoSummonNextTime = kNever;
    double m_fAutoMergeNextTime = kNever;
    bool m_bAutoSummonOpened = false;
    bool m_bAutoMergeOpened = false;
    /// When to open the chest that is ready; 0 for none.
    double m_fAutoTouchChestTime = 0.0;
};

} // namespace halvek
