/*
 * Runs a rewarded video from click to payout. The ad manager's events are static and shared, so a
 * button listens for loads from start to destruction, but for reward and close only once it starts
 * a video itself. Reward and close may come in either order: each handler sets its own flag and
 * checks the other's, and the later one raises the completion event. The static functions at the
 * end keep a separate run of growing waits, common to all buttons.
 */
#include "ui/video/ui_button_rv.h"

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/firebase_manager.h"
#include "ui/framework/button_ex.h"

namespace halvek {
namespace {

// The table has four waits, so this is 3, the upper bound for both clamps below.
constexpr int kLastCooltime = UIButtonRV::REWARD_VIDEO_COOLTIMES.size() - 1;

} // namespace

void UIHndButtonRV::Describe(Fields<UIHndButtonRV>& fields) {
    HALVEK_FIELDS(fields, m_objButton, m_btnReward, m_txtReward);
}

void UIHndButtonRV::Initialize(EventEx::On<> onClick) const {
    ButtonEx::AddListnerOnClick(m_btnReward, std::move(onClick), true);
}

void UIHndButtonRV::ShowButton(bool show) const {
    GameObjectExtensions::SafeSetActive(m_objButton, show);
}

void UIButtonRV::Describe(Fields<UIButtonRV>& fields) {
    HALVEK_FIELDS(fields, m_uiHandle, m_isRewardAgain, m_isHideUnloaded, m_eventOnReward, m_eventOnClose,
                  m_eventOnRewardComplete, m_eventOnVideoUnavailable, m_szLogValue);
    HALVEK_ACTIONS(fields, OnClickOpenVideo);
}

void UIButtonRV::OnClickOpenVideo() {
    AdManager::CallbackLoadedRV({this, &UIButtonRV::OnVideoAvailable},
                                {this, &UIButtonRV::OnVideoUnavailable});
}

// The events outlive the button, so every handler it may have added comes off here, including
// those that this run never added.
void UIButtonRV::OnDestroy() {
    LeaveShowing();
    AdManager::onLoadedRewardVideo.Delete({this, &UIButtonRV::OnReadyRewardVideo});
    AdManager::onUnavailableRewardVideo.Delete({this, &UIButtonRV::OnNoRewardVideo});
    AdManager::onInitialized.Delete({this, &UIButtonRV::AddRewardButton});
}

void UIButtonRV::OnStart() {
    m_uiHandle.Initialize({this, &UIButtonRV::OnClickOpenVideo});
    // Without a known video the button starts hidden if m_isHideUnloaded is set, and stays so
    // until the ad manager is initialized and reports one.
    OnNoRewardVideo();
    if (AdManager::isInitialized()) {
        AddRewardButton();
    } else {
        AdManager::onInitialized.Add({this, &UIButtonRV::AddRewardButton});
    }
}

void UIButtonRV::OnEnable() {
    AdManager::LoadRewardVideo();
}

void UIButtonRV::AddRewardButton() {
    // Asks once for the present state, since a video loaded before the handlers below are added
    // would raise no event for them.
    ShowCurrentState();
    AdManager::onLoadedRewardVideo.Add({this, &UIButtonRV::OnReadyRewardVideo});
    AdManager::onUnavailableRewardVideo.Add({this, &UIButtonRV::OnNoRewardVideo});
}

void UIButtonRV::ShowCurrentState() {
    AdManager::CallbackLoadedRV({this, &UIButtonRV::OnReadyRewardVideo},
                                {this, &UIButtonRV::OnNoRewardVideo});
}

void UIButtonRV::OnReadyRewardVideo() {
    // After a reward without m_isRewardAgain, a newly loaded video no longer brings a hidden
    // button back.
    if (!m_bPlayingVideo && (!m_bRewarded || m_isRewardAgain)) m_uiHandle.ShowButton(true);
}

void UIButtonRV::OnNoRewardVideo() {
    if (m_isHideUnloaded) m_uiHandle.ShowButton(false);
}

void UIButtonRV::OnVideoAvailable() {
    Log(EventRvPlayStart);
    // The flags and handlers are set before the video is shown, so that a reward or close arriving
    // during that call finds them ready.
    m_bRewarded = false;
    m_bPlayingVideo = true;
    m_bClosed = false;

    // A video closed without a reward leaves its button still listening for one. Unhooking that
    // button keeps it from taking the reward of this video, and keeps the same button from being
    // added twice.
    if (s_buttonOnShow) s_buttonOnShow->LeaveShowing();
    s_buttonOnShow = this;
    AdManager::onClosedVideo.Add({this, &UIButtonRV::OnClosedVideo});
    AdManager::onRewardedVideo.Add({this, &UIButtonRV::OnRewardedVideo});
    AdManager::ShowRewardVideo();
}

void UIButtonRV::OnVideoUnavailable() {
    Log(EventRvPlayFailed);
    m_eventOnVideoUnavailable.Invoke();
    AdManager::LoadRewardVideo();
    onVideoUnavailable.Call();
}

void UIButtonRV::OnRewardedVideo() {
    Log(EventRvRewarded);
    m_bRewarded = true;
    AdManager::onRewardedVideo.Delete({this, &UIButtonRV::OnRewardedVideo});
    m_eventOnReward.Invoke(m_bClosed);
    // Reward first: this is skipped, and the close handler completes. Close first: m_bClosed is
    // already true, and the late reward completes here.
    if (m_bClosed) m_eventOnRewardComplete.Invoke();
}

void UIButtonRV::OnClosedVideo() {
    m_bPlayingVideo = false;
    m_bClosed = true;
    AdManager::onClosedVideo.Delete({this, &UIButtonRV::OnClosedVideo});
    m_eventOnClose.Invoke(m_bRewarded);
    if (m_bRewarded) m_eventOnRewardComplete.Invoke();
    // Loads were ignored while m_bPlayingVideo was set, so the state is asked for again, after the
    // flag has been cleared.
    if (m_isRewardAgain) ShowCurrentState();
}

void UIButtonRV::LeaveShowing() {
    AdManager::onClosedVideo.Delete({this, &UIButtonRV::OnClosedVideo});
    AdManager::onRewardedVideo.Delete({this, &UIButtonRV::OnRewardedVideo});
}

void UIButtonRV::Log(const char* event) const {
    FirebaseManager::Analytics::LogEvent(
        event, {{ParameterRvType, m_szLogValue}, {ParameterButtonName, object().name()}});
}

void UIButtonRV::SetRewardedTime() {
    // A start time of 0 means that no run is going on. Later rewards raise the index but keep the
    // first time, from which all waits are measured.
    if (s_fFirstRewardedTime > 0.0) {
        ++s_iRewardedIndex;
    } else {
        s_iRewardedIndex = 1;
        s_fFirstRewardedTime = Time::realtime();
    }
}

bool UIButtonRV::CheckRewardedTime() {
    const int index = std::clamp(s_iRewardedIndex, 0, kLastCooltime);
    // With a first reward at 100 s the waits end at 103, 130 and 160 s for index 1, 2 and 3. With
    // no run both terms are 0, and the check passes.
    const double endTime = s_fFirstRewardedTime + REWARD_VIDEO_COOLTIMES[index];
    if (Time::realtime() < endTime) {
        onLimitRewardedTime.Call(index, static_cast<float>(endTime));
        AdManager::LoadRewardVideo();
        return false;
    }
    // The run is forgotten 60 s after its wait has ended, or at once when the last wait is over.
    // At index 1 in the example above that is after 163 s.
    if (Time::realtime() > endTime + REWARD_VIDEO_COOL_INIT_TIME || index == kLastCooltime) {
        s_iRewardedIndex = 0;
        s_fFirstRewardedTime = 0.0;
    }
    return true;
}

std::string UIButtonRV::GetRewardLimitText(int index, const std::string& format,
                                           const TimeFormat& timeFormat) {
    // Only the lookup is clamped; the text receives the index as it was given.
    const int seconds = REWARD_VIDEO_COOLTIMES[std::clamp(index, 0, kLastCooltime)];
    return Format(format, IntExtensions::FromSecondsToText(seconds, timeFormat), index);
}

} // namespace halvek
