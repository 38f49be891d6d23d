#pragma once

#include <array>

#include "engine/scene/action_list.h"
#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

namespace halvek {

class Button;
class Label;
class TimeFormat;

/// What a video button looks like. Any part may be missing.
struct UIHndButtonRV {
    static void Describe(Fields<UIHndButtonRV>& fields);

    void Initialize(EventEx::On<> onClick) const;
    void ShowButton(bool show) const;

    Ref<Object> m_objButton;
    Ref<Button> m_btnReward;
    Ref<Label> m_txtReward;
};

/// Plays a video when clicked. Content binds the reward to `m_eventOnRewardComplete`, which comes once, when
/// the video has been both watched and closed.
class UIButtonRV : public Component {
public:
    using OnRewardEvent = ActionList<bool>;
    using OnCloseEvent = ActionList<bool>;

    static constexpr auto EventRvPlayStart = "RewardVideo_StartedPlay";
    static constexpr auto EventRvPlayFailed = "RewardVideo_FailedPlay";
    static constexpr auto EventRvRewarded = "RewardVideo_Rewarded";
    static constexpr auto EventRvTimeLimit = "RewardVideo_TimeLimit";
    static constexpr auto ParameterRvType = "RewardType";
    static constexpr auto ParameterButtonName = "ButtonName";

    /// A click found no video.
    static inline EventEx::Type<> onVideoUnavailable;

    static void Describe(Fields<UIButtonRV>& fields);

    void OnClickOpenVideo();

    /// With whether the video was closed already.
    OnRewardEvent m_eventOnReward;
    /// With whether the reward has come.
    OnCloseEvent m_eventOnClose;
    ActionList<> m_eventOnRewardComplete;
    ActionList<> m_eventOnVideoUnavailable;

    // A wait that grows with each video of a run. No button applies it: the daily counts are limit enough.
    static constexpr std::array REWARD_VIDEO_COOLTIMES = {0, 3, 30, 60};
    static constexpr int REWARD_VIDEO_COOL_INIT_TIME = 60;
    /// The place in the table of waits, and the real time at which the wait ends.
    static inline EventEx::Type<int, float> onLimitRewardedTime;

    static void SetRewardedTime();
    /// Whether a video may play now.
    static bool CheckRewardedTime();
    /// `format` is given the wait and the index.
    static std::string GetRewardLimitText(int index, const std::string& format, const TimeFormat& timeFormat);
    void LogTimeLimit() const { Log(EventRvTimeLimit); }

protected:
    void OnDestroy() override;
    void OnStart() override;
    void OnEnable() override;

private:
    void AddRewardButton();
    void ShowCurrentState();
    void OnReadyRewardVideo();
    void OnNoRewardVideo();
    void OnVideoAvailable();
    void OnVideoUnavailable();
    void OnRewardedVideo();
    void OnClosedVideo();
    void LeaveShowing();
    void Log(const char* event) const;

    UIHndButtonRV m_uiHandle;
    bool m_isRewardAgain = false;
    bool m_isHideUnloaded = false;
    /// The kind of reward, for analytics.
    std::string m_szLogValue;
    bool m_bPlayingVideo = false;
    bool m_bClosed = false;
    bool m_bRewarded = false;

    static inline Ref<UIButtonRV> s_buttonOnShow;
    static inline int s_iRewardedIndex = 0;
    static inline double s_fFirstRewardedTime = 0.0;
};

} // namespace halvek
