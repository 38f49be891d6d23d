/*
 * Checks which events reach the analytics client when the game reports stages, tutorial steps and
 * money, and what happens while the analytics service has not started. Taking the event names also
 * empties the list, so each check sees only what was logged since the one before.
 */
#include "services/analytics/halvek_firebase_manager.h"
#include "support/online_test.h"

namespace halvek {

using testing::ElementsAre;
using testing::IsEmpty;
using AnalyticsTest = OnlineTest;

TEST_F(AnalyticsTest, TheStageFunnelLogsEachStepOnceAndCatchesUpOnThosePassedOver) {
    EXPECT_THAT(TakeEventNames(), ElementsAre("TITLE_SCREEN"));
    Launch();
    // Stage 250 lies past 200 but logs no step of its own; stage 300 then logs step 2 together
    // with step 3. Step 1 does not come again.
    const std::pair<int, std::vector<std::string>> topStages[] = {
        {1, {"TopStage"}},
        {100, {"TopStage", "STAGE_CLEAR_1"}},
        {250, {"TopStage"}},
        {300, {"TopStage", "STAGE_CLEAR_2", "STAGE_CLEAR_3"}},
    };
    for (const auto& [stage, events] : topStages) {
        UserManager::onTotalTopStage.Call(stage);
        EXPECT_EQ(TakeEventNames(), events) << stage;
    }
}

TEST_F(AnalyticsTest, TheTutorialFunnelKeepsItsShiftedNames) {
    TakeEventNames();
    HalvekFirebaseManager::LogTutorialFunnel(1);
    HalvekFirebaseManager::LogTutorialFunnel(3);
    HalvekFirebaseManager::LogTutorialFunnel(2);
    // The names come in rising order although step 2 is passed in last. They are compared letter
    // by letter, including the second one, which has no underscore after TUTORIAL.
    EXPECT_THAT(TakeEventNames(), ElementsAre("TUTORIAL_CLEAR_2", "TUTORIALCLEAR_3", "TUTORIAL_CLEAR_5"));

    HalvekFirebaseManager::LogTutorialFunnel(40);
    // Step 40 ends with a name that carries 28, so the number in a name must not be read as the
    // step.
    EXPECT_EQ(TakeEventNames().back(), "TUTORIAL_CLEAR_28");
    EXPECT_EQ(HalvekFirebaseManager::currentTutorialStep(), 40);
}

TEST_F(AnalyticsTest, ReportsTheProfile) {
    EXPECT_EQ(analytics->userProperties().at("GUEST_USER"), "false");
    TakeEventNames();
    UserManager::onStageFirstClear.Call(UserManager::stageWood());
    UserManager::AddMoney(CURRENCY::GOLD, 50, "Found");
    UserManager::AddMoney(CURRENCY::GOLD, 0, "Nothing");
    UserManager::ApplyPrice(CURRENCY::GOLD, 30, "Spent");
    // Adding 0 gold leaves no event, and spending is reported as a negative amount, -30 for a
    // price of 30. The space at the end of the first name belongs to it.
    EXPECT_THAT(TakeEventNames(), ElementsAre("WoodStage ", "EarnGold", "ConsumeGold"));
    EXPECT_THAT(
        analytics->events().back().parameters,
        ElementsAre(AnalyticsParameter{"Method", "Spent"}, AnalyticsParameter{"Amount", std::int64_t{-30}}));
}

TEST_F(AnalyticsTest, AFailedStartDropsEventsUntilALaterOneSucceeds) {
    struct Hesitant : LocalAnalytics {
        void CheckDependencies(std::function<void(DependencyStatus)> onChecked) override {
            // Keeps the callback instead of answering, so the test decides when the check ends and
            // how.
            answer = onChecked;
        }
        std::function<void(DependencyStatus)> answer;
    };
    const auto client = std::make_shared<Hesitant>();
    Service<AnalyticsClient>::Set(client);
    Launch();
    // Empties the slot before calling, so a new request made during the call is kept. If none
    // followed, the second call below would throw on an empty function.
    std::exchange(client->answer, {})(DependencyStatus::Unavailable);
    RunFrames(5);
    EXPECT_FALSE(FirebaseConfig::isInitialized.value());

    FirebaseManager::Analytics::LogEvent("Dropped");
    client->answer(DependencyStatus::Available);
    RunFrames(5);
    EXPECT_TRUE(FirebaseConfig::isInitialized.value());
    // The event logged before the successful start is lost for good, not queued and sent later.
    EXPECT_THAT(client->events(), IsEmpty());
}

} // namespace halvek
