/*
 * Drives the ad manager through a fake ad network whose callbacks the tests fire by hand. The
 * network's answers take effect in a later frame, so frames are run between a callback and its
 * check.
 */
#include <thread>

#include "services/ads/ad_manager.h"
#include "support/event_log.h"
#include "support/online_test.h"

namespace halvek {

using AdManagerTest = OnlineTest;

TEST_F(AdManagerTest, LoadsOneVideoAtATimeAndRetriesOnlyWhenAsked) {
    EventLog initialized(AdManager::onInitialized);
    AdManager::LoadRewardVideo();
    EXPECT_EQ(ads->loads, 0);

    // Consent comes from another thread. After the join it has surely been given, yet the event
    // must wait for the main loop's next frame.
    std::thread(ads->giveConsent).join();
    EXPECT_EQ(initialized.count(), 0);
    RunFrames();
    AdManager::LoadRewardVideo();
    EXPECT_EQ(initialized.count(), 1);
    EXPECT_EQ(ads->loads, 1);

    ads->report.failedToLoad("No fill");
    RunSeconds(2);
    EXPECT_EQ(ads->loads, 1);
    // Time alone brought no second attempt after the failure, but coming back from a pause does.
    Loop::SetPaused(true);
    Loop::SetPaused(false);
    EXPECT_EQ(ads->loads, 2);

    ads->FinishLoading();
    AdManager::ShowRewardVideo();
    ads->report.closed();
    RunFrames();
    EXPECT_EQ(ads->showings, 1);
    // The first load, the one after the pause and the one that follows a closed video make three.
    EXPECT_EQ(ads->loads, 3);
}

TEST_F(AdManagerTest, AVideoIsUnavailableWhileTheConnectionIsLost) {
    ads->giveConsent();
    RunFrames();
    ads->FinishLoading();
    RunFrames();
    EventLog loaded(AdManager::onLoadedRewardVideo);
    EventLog unavailable(AdManager::onUnavailableRewardVideo);

    platform.web->reachability = NetworkReachability::NotReachable;
    RunSeconds(1);
    EXPECT_EQ(unavailable.count(), 1);
    EXPECT_FALSE(AdManager::isLoadedRewardVideo());

    platform.web->reachability = NetworkReachability::ViaCarrierDataNetwork;
    RunSeconds(1);
    EXPECT_EQ(loaded.count(), 1);
    // The video loaded before the connection was lost is offered again, without a second load.
    EXPECT_EQ(ads->loads, 1);
}

} // namespace halvek
