/*
 * Takes one rewarded video at a time through loading, showing and replacement, with static state
 * shared by the whole class. OnStart fills in the ids and starts the ad network; its answer leads
 * through onADXConsentCompleted to OnInitialized, and until then loading and showing are refused.
 * The ad's callbacks put their work into s_queueCallbacks, and Update drains it, which is where
 * the ad and the loading mark react to the network. A failed load is not repeated by itself: the
 * next attempt comes from LoadRewardVideo, a return to the app or a network change.
 */
#include "services/ads/ad_manager.h"

#include "engine/core/service.h"
#include "engine/reflect/fields.h"
#include "engine/storage/settings.h"
#include "engine/web/web_request.h"
#include "framework/time/network_status.h"
#include "services/callback_queue.h"

namespace halvek {

CallbackQueue AdManager::s_queueCallbacks;

void AdManager::Describe(Fields<AdManager>& fields) {
    HALVEK_FIELDS(fields, adxAppID, gdprType, adxAdUnitId_RewardVideo);
}

bool AdManager::isLoadedRewardVideo() {
    return InternetReachability() != NetworkReachability::NotReachable && HasVideo();
}

void AdManager::LoadRewardVideo() {
    if (!s_isInitialized) return Debug::LogWarning("A video was asked for before the ad network was ready");
    if (!HasVideo()) LoadAdxRVs();
}

void AdManager::ShowRewardVideo() {
    if (!s_isInitialized) return Debug::LogWarning("A video was started before the ad network was ready");
    if (HasVideo()) rewardedAd->Show();
}

void AdManager::CallbackLoadedRV(const EventEx::On<>& onLoaded, const EventEx::On<>& onNotLoaded) {
    CallbackLoadedRv(onLoaded, onNotLoaded);
}

bool AdManager::CallbackLoadedRv(const EventEx::On<>& onLoaded, const EventEx::On<>& onNotLoaded) {
    const EventEx::On<>& callback = HasVideo() ? onLoaded : onNotLoaded;
    callback();
    return static_cast<bool>(callback);
}

void AdManager::OnStart() {
    // An id already set on the component wins over the settings. Both must be filled before
    // Initialize, since InitReward later copies the unit id that LoadAdxRVs uses.
    if (adxAppID.empty()) adxAppID = Settings::GetString("ads.appId");
    if (adxAdUnitId_RewardVideo.empty()) adxAdUnitId_RewardVideo = Settings::GetString("ads.rewardedVideoId");

    NetworkStatus::currentStatus.AddObserver(&OnNetworkStatus);
    const EventEx::On<const std::string&> onCompleted(this, &AdManager::onADXConsentCompleted);
    Service<AdNetwork>::Get().Initialize(adxAppID, gdprType, [onCompleted](const std::string& outcome) {
        // The capture by value copies the text, because the reference may no longer be valid when
        // Update runs this.
        s_queueCallbacks.Enqueue([=] { onCompleted(outcome); });
    });
}

void AdManager::Update() {
    s_queueCallbacks.RunAll();
}

void AdManager::OnAppPause(bool paused) {
    // Testing the mark here keeps an early resume from logging the warning in LoadRewardVideo.
    if (!paused && s_isInitialized) LoadRewardVideo();
}

void AdManager::OnQuit() {
    NetworkStatus::currentStatus.DelObserver(&OnNetworkStatus);
    DestroyAd();
    s_queueCallbacks.Clear();
    s_isInitialized = false;
}

void AdManager::onADXConsentCompleted(const std::string& outcome) {
    Debug::Log(outcome);
    InitReward();
    OnInitialized();
}

void AdManager::OnInitialized() {
    // Must come before the queued preload runs, as LoadAdxRVs refuses to work without it. The
    // preload is queued first, so loading has been requested by the time subscribers are told.
    s_isInitialized = true;
    s_queueCallbacks.Enqueue(&PreLoadAd);
    s_queueCallbacks.Enqueue([subscribers = onInitialized] { subscribers.Call(); });
}

void AdManager::OnNetworkStatus(NetworkReachability status) {
    if (!s_isInitialized) return;
    if (status == NetworkReachability::NotReachable) {
        onUnavailableRewardVideo.Call();
    } else {
        // Raises onLoadedRewardVideo again if a video is already held, so subscribers can hear of
        // the same video more than once.
        PreLoadAd();
    }
}

void AdManager::PreLoadAd() {
    if (isLoadedRewardVideo()) {
        onLoadedRewardVideo.Call();
    } else {
        LoadAdxRVs();
    }
}

bool AdManager::LoadAdxRVs() {
    if (!s_isInitialized) {
        Debug::LogError("AdManager.LoadAdxRVs() is failed. AdManager is not initialized!!");
        return false;
    }
    // True means that a load is under way, not that a video is ready.
    if (s_bIsLoadingAdxRv) return true;

    // Drops the held ad and also clears the loading mark, so the mark has to be set after this
    // call.
    DestroyAd();
    rewardedAd = Service<AdNetwork>::Get().CreateRewardedAd(s_szAdUnitId_RewardVideo, MakeCallbacks());
    s_bIsLoadingAdxRv = true;
    rewardedAd->Load();
    return true;
}

// The network's threads only ever touch the queue, so no ad is destroyed inside its own callback.
RewardedAdCallbacks AdManager::MakeCallbacks() {
    return {
        .loaded = [] { s_queueCallbacks.Enqueue(&OnAdLoaded); },
        .failedToLoad =
            [](const std::string& message) {
                Debug::LogWarning(message);
                s_queueCallbacks.Enqueue(&DestroyAd);
            },
        .opening = [] { Debug::Log("A video has begun"); },
        .failedToShow = [](const std::string& message) { Debug::LogWarning(message); },
        .earned = [] { s_queueCallbacks.Enqueue([] { onRewardedVideo.Call(); }); },
        .closed = [] { s_queueCallbacks.Enqueue(&OnAdClosed); },
    };
}

void AdManager::DestroyAd() {
    rewardedAd.reset();
    s_bIsLoadingAdxRv = false;
}

void AdManager::OnAdLoaded() {
    s_bIsLoadingAdxRv = false;
    onLoadedRewardVideo.Call();
}

void AdManager::OnAdClosed() {
    // The video just shown is replaced before the event, so subscribers to the close already find
    // the next load requested.
    LoadAdxRVs();
    onClosedVideo.Call();
}

} // namespace halvek
