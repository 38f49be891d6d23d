#pragma once

#include "engine/scene/component.h"
#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class DailyMissionSave;
class Label;
class Slider;
class UICurrency;
struct HalvekDailyMission;

/// One daily mission: today's progress, its claim and then the offer of a video.
class UIDailyMissionItem : public Component {
public:
    static void Describe(Fields<UIDailyMissionItem>& fields);

    void Initialize(const std::shared_ptr<HalvekDailyMission>& argMission);
    /// Null is a mission that was never started, which shows no goal either.
    void SetProgress(const DailyMissionSave* argSave);

    void OnClickReward();
    /// For the video button, once its video has been watched.
    void OnClickWatchAd();

private:
    using Objects = std::vector<Ref<Object>>;

    void OnCreate() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void OnDailyMissionChanged(const DailyMissionSave& argMissionSave);
    void OnIsInSeasonTicket(const ObBool& argIsInSeason);

    Ref<Label> m_txtName;
    Ref<Slider> m_sliderProgress;
    Ref<Label> m_txtProgress;
    Ref<UICurrency> m_uiBaseRewardMoney;
    Objects m_objBaseRewarded;
    Objects m_objBaseReadyReward;
    Ref<UICurrency> m_uiAdRewardMoney;
    /// Always hidden.
    Objects m_objAdRewarded;
    Objects m_objAdReadyRewarded;
    Ref<Object> m_objSeasonTicket;
    int m_iMissionID = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
