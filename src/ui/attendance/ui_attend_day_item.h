#pragma once

#include "engine/scene/component.h"
#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"

namespace halvek {

class Label;
class UICurrency;
class UIUnitIcon;
struct HalvekAttendance;

/// One day of the attendance popup: its gift and its video bonus, and which of them can be taken.
class UIAttendDayItem : public Component {
public:
    static void Describe(Fields<UIAttendDayItem>& fields);

    void Initialize(const HalvekAttendance& day, int todayNo, int lastAttendedNo);

    void OnClickAttend();
    /// For the video button, once its video has been watched.
    void OnClickWatchAd();

    void SetBaseRewarded(bool shown);
    void SetBaseReadyReward(bool shown);
    void SetAdRewarded(bool shown);
    void SetAdReadyReward(bool shown);

private:
    using Objects = std::vector<Ref<Object>>;

    void OnStart() override;
    void OnDestroy() override { _subscriptions.Clear(); }
    void ShowState(bool isAttended, bool isToday);
    void OnRewarded(const HalvekAttendance& day);
    void OnIsInSeasonTicket(const ObBool& isInSeason);

    Ref<Label> m_txtDay;
    Ref<UICurrency> m_uiBaseRewardMoney, m_uiAdRewardMoney;
    Ref<UIUnitIcon> m_uiBaseRewardUnit, m_uiAdRewardUnit;
    Objects m_objBaseRewarded, m_objBaseReadyReward;
    Objects m_objAdRewarded, m_objAdReadyRewarded;
    Ref<Object> m_objSeasonTicket;
    int m_iDayNo = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
