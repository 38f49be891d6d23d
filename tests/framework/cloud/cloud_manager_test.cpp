/*
 * Plays the cloud backup as a player meets it, through popups, in child processes so that the
 * static state of CloudManager starts fresh. One test launches the game four times on a shared
 * scratch folder, which carries progress and backup from run to run. The other uses a fake
 * platform and makes sign-in, network and save fail in turn. Confirm() walks from one popup to the
 * next through `_popup` and `_onConfirm`.
 */
#include "framework/cloud/cloud_manager.h"

#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_observable_value.h"
#include "framework/framework_types.h"
#include "framework/time/network_status.h"
#include "platform/platform_services.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

class CloudManagerTest : public EngineTest {
protected:
    using Team = std::vector<int>;

    struct Profile {
        CloudObEncInt gold{"gold", ConflictRule::Latest, 0, 0};
        CloudData<Team> team{"team", ConflictRule::Latest, {}, std::make_shared<Team>()};
    };

    CloudManagerTest() {
        RegisterFrameworkTypes();
        Resources::Mount(SourcePath("content"));
        PutEncryptionVector();
    }

    void ShowPopupsHere() {
        const auto show = [this](std::string title, std::string message, EventEx::On<> action) {
            _popup = title + ": " + message;
            _onConfirm = action;
        };
        CloudManager::onRequestPopupOk.Set(show);
        CloudManager::onRequestPopupYesNo.Set(show);
    }

    /// Presses the popup's main button, and gives the text of the popup that follows.
    std::string Confirm() {
        _popup.clear();
        // The callback is moved out before it is called, because it may itself raise the next
        // popup and store a new `_onConfirm`; clearing the member afterwards would lose that one.
        std::exchange(_onConfirm, {})();
        RunFrames();
        return _popup;
    }

    /// One run of the game on the real files, with the shipped scene objects.
    void Launch(const std::function<void(Profile&)>& play) {
        RunInChildProcess([&] {
            const PlatformServices services({SourcePath("content"), _folder.path(), false});
            // The values exist before the scene is instantiated, so the two frames that follow can
            // fill them from the files and `play` sees loaded data.
            Profile profile;
            ShowPopupsHere();
            Instantiate(*Templates::Load("System/Framework"));
            RunFrames(2);
            play(profile);
            Loop::Quit();
        });
    }

    // Owned by the fixture rather than by a launch, so the files written by one child are still
    // there for the next.
    const ScratchFolder _folder;
    std::string _popup;
    EventEx::On<> _onConfirm;
};

TEST_F(CloudManagerTest, ProgressSurvivesRelaunchesAndOnlyARestoreBringsTheBackupBack) {
    Launch([&](Profile& profile) {
        profile.gold.SetValue(10);
        profile.team.value()->push_back(1);
        CloudManager::AskLoadCloud();
        EXPECT_THAT(Confirm(), testing::StartsWith("Restore failed")) << "there is no backup yet";
    });
    Launch([&](Profile& profile) {
        EXPECT_EQ(std::pair(profile.gold.value(), *profile.team.value()), std::pair(10, Team{1}));
        CloudManager::AskSaveCloud();
        EXPECT_EQ(Confirm(), "Backup: Your data has been backed up to the 'Halvek Cloud'");
        // Changed after the backup, with no frame to follow. The push below goes through the
        // pointer, past any setter, so the next launch finds {1, 2} only if ending the run writes
        // the data.
        profile.gold.SetValue(20);
        profile.team.value()->push_back(2);
    });
    Launch([&](Profile& profile) {
        EXPECT_EQ(std::pair(profile.gold.value(), *profile.team.value()), std::pair(20, Team{1, 2}));
        int loads = 0;
        CloudManager::onLoadComplete.Add([&] { ++loads; });
        CloudManager::AskLoadCloud();
        EXPECT_THAT(Confirm(), testing::StartsWith("Restore: Restored"));
        EXPECT_EQ(loads, 1);
        EXPECT_EQ(Confirm(), "Exit the game: Relaunch the app.");
        Confirm();
        EXPECT_TRUE(Loop::isQuitRequested());
    });
    Launch([](Profile& profile) {
        // The backup was taken at gold 10 and team {1}, so the later 20 and {1, 2} must be gone.
        EXPECT_EQ(std::pair(profile.gold.value(), *profile.team.value()), std::pair(10, Team{1}));
    });
}

TEST_F(CloudManagerTest, EachFailureHasItsCodeAndAGuestStillGetsTheirGame) {
    RunInChildProcess([&] {
        using enum FakeCloudStore::Operation;
        using enum RESULT_CODE;
        FakePlatform platform;
        std::vector<RESULT_CODE> codes;
        const CloudManager::Callback record = [&](RESULT_CODE code) { codes.push_back(code); };
        std::string guest;
        CloudManager::onSetUserProperty.Add([&](std::string, std::string value) { guest = value; });
        ShowPopupsHere();

        platform.cloud->failing = {SignIn, Save};
        platform.web->reachability = NetworkReachability::NotReachable;
        Spawn<NetworkStatus>();
        Spawn<CloudManager>()->autoCloudLoad = true;
        // Asked before the first frame, when no data is loaded yet. Two frames later the data is
        // there although sign-in fails.
        CloudManager::SaveCloud(record);
        RunFrames(2);
        EXPECT_TRUE(CloudManager::isDataLoaded());
        EXPECT_EQ(guest, "true");
        CloudManager::LoadCloud(record);
        CloudManager::SignInCloud(record);
        RunFrames();

        platform.web->reachability = NetworkReachability::ViaLocalAreaNetwork;
        platform.cloud->failing = {Save};
        RunSeconds(1);
        CloudManager::AskSaveCloud();
        EXPECT_THAT(Confirm(), testing::StartsWith("You need to sign-in"));
        EXPECT_EQ(Confirm(), "'Halvek Cloud': Sign-in succeeded");
        EXPECT_EQ(guest, "false");
        CloudManager::SaveCloud(record);
        RunFrames(2);
        // The codes are in call order: save before loading, load without sign-in, sign-in without
        // a network, and a save that the store refuses. AskSaveCloud() is given no callback and
        // adds no code.
        EXPECT_THAT(codes, testing::ElementsAre(ERROR_DATA_NOT_LOADED, ERROR_NOT_SIGNED_IN,
                                                ERROR_NETWORK_FAILED, ERROR_UNKNOWN));
    });
}

} // namespace
} // namespace halvek
