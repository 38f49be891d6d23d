/*
 * Declares a popup with two refill displays, each fed by its own observed time through a small
 * handler. Auto play also depends on a daily video count, which can block its video button.
 */
#pragma once

#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"
#include "ui/framework/ui_popup_global.h"
#include "ui/room/refill_info.h"

namespace halvek {

class UIButtonRvDailyCount;

/// The popup that refills the times of the summoner's speed-up and auto play.
class UIAutoPlay : public UIPopupGlobal<UIAutoPlay> {
public:
    static void Describe(Fields<UIAutoPlay>& fields);

    void OnClickSpeedUpAd();
    void OnClickSpeedUpGem();
    void OnClickAutoPlayAd();
    void OnClickAutoPlayGem();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnLoadComplete();
    void OnSpeedUpRemainTime(const ObInt& seconds) { m_refillSpeedUp.SetRemainTime(seconds.Value()); }
    void OnAutoPlayRemainTime(const ObInt& seconds) { m_refillAutoPlay.SetRemainTime(seconds.Value()); }
    void OnAutoPlayDayCount(const ObEncInt& count);

    RefillInfo m_refillSpeedUp;
    RefillInfo m_refillAutoPlay;
    Ref<UIButtonRvDailyCount> m_btnRvAutoPlay;
    // The Button on the same object as m_btnRvAutoPlay. It stays null until the user data is
    // loaded, and nothing is blocked while it is null.
    Ref<Button> m_btnAdAutoPlay;
    Subscriptions _subscriptions;
};

} // namespace halvek
