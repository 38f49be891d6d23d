#pragma once

#include "engine/online/ad_network.h"
#include "engine/web/web_client.h"
#include "foundation/events/event_ex.h"
#include "framework/core/mono_singleton.h"

namespace halvek {

class CallbackQueue;

/// Keeps one rewarded video loaded, shows it, and tells the game on the main thread what came of it.
class AdManager : public MonoSingleton<AdManager> {
public:
    /// Raised once; a late subscriber tests `isInitialized`.
    static inline EventEx::Type<> onInitialized;
    static inline EventEx::Type<> onLoadedRewardVideo;
    /// The reward may come before or after the close, and never comes for a skipped video.
    static inline EventEx::Type<> onRewardedVideo;
    static inline EventEx::Type<> onClosedVideo;
    /// The connection was lost.
    static inline EventEx::Type<> onUnavailableRewardVideo;

    static void Describe(Fields<AdManager>& fields);

    static bool isInitialized() { return s_isInitialized; }
    /// False without a connection.
    static bool isLoadedRewardVideo();

    static void LoadRewardVideo();
    static void ShowRewardVideo();

    /// Calls one of the two at once, whatever the connection.
    static void CallbackLoadedRV(const EventEx::On<>& onLoaded, const EventEx::On<>& onNotLoaded);
    /// The same, telling whether there was a callback to call.
    static bool CallbackLoadedRv(const EventEx::On<>& onLoaded, const EventEx::On<>& onNotLoaded);

private:
    void OnStart() override;
    void Update() override;
    void OnAppPause(bool paused) override;
    void OnQuit() override;

    void onADXConsentCompleted(const std::string& outcome);
    void InitReward() { s_szAdUnitId_RewardVideo = adxAdUnitId_RewardVideo; }
    static void OnInitialized();
    static void OnNetworkStatus(NetworkReachability status);

    static bool HasVideo() { return rewardedAd && rewardedAd->IsLoaded(); }
    static void PreLoadAd();
    static bool LoadAdxRVs();
    static RewardedAdCallbacks MakeCallbacks();
    static void DestroyAd();
    static void OnAdLoaded();
    static void OnAdClosed();

    /// Left empty, the two ids come from the settings under "ads".
    std::string adxAppID;
    ConsentMode gdprType = ConsentMode::AskByLocation;
    std::string adxAdUnitId_RewardVideo;

    static CallbackQueue s_queueCallbacks;
    static inline bool s_isInitialized = false;
    static inline std::string s_szAdUnitId_RewardVideo;
    static inline bool s_bIsLoadingAdxRv = false;
    static inline std::unique_ptr<RewardedAd> rewardedAd;
};

} // namespace halvek
