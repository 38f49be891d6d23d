/*
 * Tests what OfflineManager pays for time spent away: gold for stages climbed and repeated, and
 * soldiers for summons. OnBackToOnline works out a reward for a given duration, while UpdateOnline
 * measures the absence by the clock and yields null when nothing is due. Prepare must run first
 * where full rates are expected, since it unlocks the feature and sets them.
 */
#include "game/data/settings/reward_setting.h"
#include "game/meta/offline/offline_manager.h"
#include "support/journey_test.h"

namespace halvek {
namespace {

class OfflineTest : public JourneyTest {
protected:
    OfflineManager& offline() const { return *managers->GetComponent<OfflineManager>(); }

    /// A player whose absences are paid in full, standing at `stage` with `top` cleared before.
    static void Prepare(int top, int stage) {
        // For top 100 and stage 50 the player clears up to 101, goes back and climbs to 50 again.
        // For top 10 and stage 11 there is no return, and the last climb has nothing left to do.
        GiveSoldier(10);
        ClearStagesUntil(top + 1);
        if (stage <= top) UserManager::ReturnStage(UserManager::GetReturnInfo());
        ClearStagesUntil(stage);
        SetOption(OPTION::OFFLINE_PROGRESS_RATE, 1.0f);
        SetOption(OPTION::OFFLINE_REWARD_RATE, 1.0f);
    }

    static void SetOption(OPTION option, float value) {
        // Options add up, so only the difference is added: going from 0.2 to 1.0 adds 0.8.
        OptionList::AddOption(option, value - OptionList::GetFinalValue(option, 0.0f));
    }

    // Both ends are included: 50 to 52 is the gold of three stages.
    static std::int64_t GoldOfStages(int first, int last) {
        std::int64_t gold = 0;
        for (int stage = first; stage <= last; ++stage)
            gold += RewardSetting::stage().goldStage().GetGrowValue(stage);
        return gold;
    }

    std::shared_ptr<OfflineReward> ComeBackAfter(double seconds) {
        PassTime(TimeSpan::FromSeconds(seconds));
        return offline().UpdateOnline();
    }
};

TEST_F(OfflineTest, ClimbsToTheTopStageAndThenRepeatsIt) {
    Prepare(100, 50);
    const struct {
        float seconds;
        int reached, repeats;
        std::int64_t gold;
    } cases[] = {
        {100, 53, -1, GoldOfStages(50, 52)},
        {3600, 100, 20, GoldOfStages(50, 100) + 20 * GoldOfStages(100, 100)},
        {40000, 100, 440, GoldOfStages(50, 100) + 440 * GoldOfStages(100, 100)},
    };
    for (const auto& expected : cases) {
        const auto reward = offline().OnBackToOnline(expected.seconds);
        ASSERT_TRUE(reward) << expected.seconds;
        EXPECT_EQ(reward->offlineDuration(), expected.seconds);
        EXPECT_EQ(reward->currentStage(), expected.reached);
        EXPECT_EQ(reward->topStageRepeatCount(), expected.repeats);
        EXPECT_EQ(reward->rewardGold(), expected.gold);
    }
    EXPECT_FALSE(offline().OnBackToOnline(34.0f)) << "too short for the first stage";
}

TEST_F(OfflineTest, AnAbsenceIsPaidOnceAndOnlyWithFocus) {
    Prepare(10, 11);
    Loop::SetFocused(false);
    EXPECT_FALSE(ComeBackAfter(3600));
    Loop::SetFocused(true);

    const auto reward = ComeBackAfter(3600);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->topStageRepeatCount(), 120);
    // The absence was used up by the payment just made. Asking again after a launch shows that
    // this was saved as well.
    EXPECT_FALSE(offline().UpdateOnline());
    Launch();
    EXPECT_FALSE(offline().UpdateOnline());
}

TEST_F(OfflineTest, AStretchThatTheClockRepeatsIsNotPaidAgain) {
    Prepare(10, 11);
    EXPECT_TRUE(ComeBackAfter(7200));
    EXPECT_FALSE(ComeBackAfter(-7200));
    // The clock only returns to the moment already paid for. The 120 seconds that follow lie
    // beyond it and are paid.
    EXPECT_FALSE(ComeBackAfter(7200));
    EXPECT_TRUE(ComeBackAfter(120));
}

TEST_F(OfflineTest, AbsencesBeforeTheUnlockAreGone) {
    ClearStagesUntil(4);
    EXPECT_FALSE(ComeBackAfter(3600));
    GiveSoldier(10);
    EXPECT_FALSE(ComeBackAfter(3600)) << "top stage 3";
    // Clearing stage 4 completes the unlock. The hours spent away before it are not paid
    // afterwards, so the next call yields nothing.
    ClearStagesUntil(5);
    EXPECT_FALSE(offline().UpdateOnline());
    EXPECT_TRUE(ComeBackAfter(3600));
}

TEST_F(OfflineTest, ImpossibleRatesPayNothingRatherThanEverything) {
    Prepare(10, 11);
    SetOption(OPTION::OFFLINE_SUMMON_RATE, 2.0f);
    // A rate above 1 gives no soldiers, but the rest of the reward still exists.
    EXPECT_EQ(offline().OnBackToOnline(3600.0f)->rewardUnitAmount(), 0);
    // Gold at this rate would be far beyond what 64 bits can hold, so the whole reward is refused.
    SetOption(OPTION::OFFLINE_REWARD_RATE, 1e30f);
    EXPECT_FALSE(offline().OnBackToOnline(3600.0f));
}

TEST_F(OfflineTest, TheSoldiersAreWorthExactlyTheSummons) {
    // A soldier of rank r is worth 2^(r-1) summons. Rank 11, the shiny one, counts as rank 10 and
    // so as 512.
    const auto worthOf = [](int summons) {
        int worth = 0;
        OfflineReward::CallbackUnitRankAmount(
            OfflineReward::GetRewardRewardList(summons),
            [&](auto soldier, int amount) { worth += amount << (std::min(soldier->Rank, 10) - 1); });
        return worth;
    };
    GiveSoldier(10);
    // Hundreds of top soldiers, so that some roll shiny.
    const int kMany = 300 * 512 + 511;
    for (const int summons : {0, 1, 511, 1000, kMany}) EXPECT_EQ(worthOf(summons), summons);
    EXPECT_EQ(OfflineReward::GetRewardRewardList(511).size(), 9u);

    const auto shiny = HalvekCharNormal::GetRankData(11);
    EXPECT_EQ(OfflineReward::GetRewardRewardList(kMany).front().characterID(), shiny->Key);

    // Without a shiny rank the hits stay plain soldiers, and cost nothing extra.
    const auto reloadSoldiers = [] {
        HalvekCharNormal::isLoaded = false;
        HalvekCharNormal::LoadTable();
    };
    // The replacement table has no rank 11. The cached resource is dropped before the table is
    // read again, so that the new text is the one parsed.
    Resources::Put("data/HalvekCharNormal.json", R"([{"Key": 1, "Rank": 1}, {"Key": 10011011, "Rank": 10}])");
    Resources::UnloadUnused();
    reloadSoldiers();
    EXPECT_FALSE(HalvekCharNormal::GetRankData(11));
    EXPECT_EQ(worthOf(kMany), kMany);

    // The table is static, so the real content has to be put back for the tests that run after
    // this one.
    Resources::Clear();
    MountBakedContent();
    reloadSoldiers();
}

} // namespace
} // namespace halvek
