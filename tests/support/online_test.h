/*
 * Runs the online services of a launched game against test doubles, so that a test decides when
 * consent is given, an ad loads or a configuration changes. The fixture's constructor installs the
 * ads, analytics and shell before the first launch. Each launch then calls BuildServices, which
 * makes a new configuration client over the same two files. The doubles belong to the fixture and
 * not to the scene, so their counts and lists run on across relaunches.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/service.h"
#include "engine/online/ad_network.h"
#include "engine/storage/settings.h"
#include "framework/time/time_manager.h"
#include "platform/online/desktop_shell.h"
#include "platform/online/json_remote_config.h"
#include "platform/online/local_analytics.h"
#include "services/config/firebase_config.h"
#include "services/services.h"
#include "support/profile_test.h"
#include "support/scratch_folder.h"

namespace halvek {

/// An ad network whose every answer the test gives, through `report`.
class ScriptedAdNetwork : public AdNetwork {
public:
    void Initialize(const std::string&, ConsentMode,
                    std::function<void(const std::string&)> onCompleted) override {
        // Consent stays pending until the test calls this, so the time before it can be tested
        // too.
        giveConsent = [onCompleted] { onCompleted("given"); };
    }

    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&, RewardedAdCallbacks callbacks) override {
        // Only the newest ad's callbacks are kept; creating another ad replaces them.
        report = std::move(callbacks);
        return std::make_unique<Ad>(*this);
    }

    void FinishLoading() {
        // Set before the callback, so that a listener which asks IsLoaded or shows the ad at once
        // finds it loaded.
        _isLoaded = true;
        report.loaded();
    }

    std::function<void()> giveConsent;
    RewardedAdCallbacks report;
    int loads = 0;
    int showings = 0;

private:
    struct Ad : RewardedAd {
        // The loaded flag is the network's, so a new ad starts unloaded and unloads any earlier
        // one.
        explicit Ad(ScriptedAdNetwork& owner) : network(owner) { network._isLoaded = false; }
        void Load() override { ++network.loads; }
        bool IsLoaded() const override { return network._isLoaded; }
        // Showing uses the ad up: exchange gives the old flag, so a loaded ad adds 1 and a second
        // Show adds 0.
        void Show() override { network.showings += std::exchange(network._isLoaded, false); }

        ScriptedAdNetwork& network;
    };

    bool _isLoaded = false;
};

/// Opens nothing, and lists what it was handed.
class RecordingShell : public DesktopShell {
public:
    explicit RecordingShell(std::string galleryFolder) : DesktopShell({}, std::move(galleryFolder)) {}

    void OpenUrl(const std::string& url) override { opened.push_back(url); }
    void Share(const ShareRequest& request) override { shared.push_back(request); }

    std::vector<std::string> opened;
    std::vector<ShareRequest> shared;
};

/// A loaded profile with the online services running, on a remote configuration that the test publishes.
class OnlineTest : public ProfileTest {
protected:
    OnlineTest() {
        RegisterServicesTypes();
        InstallServicesHooks();
        Application::SetPersistentDataPath(folder.path());
        Service<AdNetwork>::Set(ads);
        Service<AnalyticsClient>::Set(analytics);
        Service<SystemShell>::Set(shell);
    }

    ~OnlineTest() override {
        // Objects go first, while the services they may use are still set.
        Loop::Reset();
        Service<SystemShell>::Set(nullptr);
        Service<RemoteConfigClient>::Set(nullptr);
        Service<AnalyticsClient>::Set(nullptr);
        Service<AdNetwork>::Set(nullptr);
    }

    void BuildServices() override {
        ProfileTest::BuildServices();
        // Made anew at each launch, so only what the files hold carries over.
        Service<RemoteConfigClient>::Set(
            std::make_shared<JsonRemoteConfig>(folder / "remote.json", folder / "active.json"));
        Build(R"({"NetworkStatus": {}})", "Network");
        Build(
            R"({"AdManager": {}, "HalvekFirebaseManager": {}, "FirebaseConfig": {"m_bAutoClientVersionCheck": true}})",
            "Online");
    }

    /// Changes what the next fetch finds.
    void Publish(const Json& document) const { folder.Write("remote.json", document.Dump()); }

    /// Kills the game, and starts it again on that configuration.
    void LaunchWith(const Json& document) {
        // Written before the launch, so that its first fetch already finds this document.
        Publish(document);
        Launch();
        ASSERT_TRUE(RunUntil([] { return FirebaseConfig::isInitialized.value(); }, 1.0));
    }

    // The extra 0.1 takes the run past the limit, not just up to it.
    static void OutlastThrottle() { RunSeconds(FirebaseConfig::MIN_FETCH_INTERVAL + 0.1); }

    /// A date as remote records hold it.
    static Json Ticks(DateTime date) { return Json::Members{{"value", date.Ticks()}}; }

    /// The names of the events logged since the last call.
    std::vector<std::string> TakeEventNames() {
        std::vector<std::string> names;
        while (_eventsTaken < analytics->events().size())
            names.push_back(analytics->events()[_eventsTaken++].name);
        return names;
    }

    // Declared before the shell, whose initializer uses it.
    const ScratchFolder folder;
    const std::shared_ptr<ScriptedAdNetwork> ads = std::make_shared<ScriptedAdNetwork>();
    const std::shared_ptr<LocalAnalytics> analytics = std::make_shared<LocalAnalytics>();
    const std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>(folder / "Gallery");

private:
    std::size_t _eventsTaken = 0;
};

} // namespace halvek
