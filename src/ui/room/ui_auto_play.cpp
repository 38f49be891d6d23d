/*
 * Runs the popup that refills speed-up and auto play time by video or gems. Clicks only ask
 * UnitGenerator for more time; the widgets change when the observed times and the daily count
 * change. OnStart sets the limits, waits for the user data if it is not loaded yet, and then
 * closes the popup, whose hooks stay until OnDestroy.
 */
#include "ui/room/ui_auto_play.h"

#include "engine/widgets/button.h"
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "ui/video/ui_button_rv_daily_count.h"

namespace halvek {

void UIAutoPlay::Describe(Fields<UIAutoPlay>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_refillSpeedUp, m_refillAutoPlay, m_btnRvAutoPlay);
    HALVEK_ACTIONS(fields, OnClickSpeedUpAd, OnClickSpeedUpGem, OnClickAutoPlayAd, OnClickAutoPlayGem);
}

void UIAutoPlay::OnClickSpeedUpAd() {
    // The flag tells how the refill is paid: false for a video, true for gems.
    if (UnitGenerator::isSpeedUpRefillAvailable()) UnitGenerator::AddSpeedUpTime(false);
}

void UIAutoPlay::OnClickSpeedUpGem() {
    if (UnitGenerator::isSpeedUpRefillAvailable()) UnitGenerator::AddSpeedUpTime(true);
}

void UIAutoPlay::OnClickAutoPlayAd() {
    UnitGenerator::AddAutoPlayTime(false);
}

void UIAutoPlay::OnClickAutoPlayGem() {
    UnitGenerator::AddAutoPlayTime(true);
}

void UIAutoPlay::OnStart() {
    // The limits come before any time is shown, because RefillInfo judges "full" against them.
    m_refillSpeedUp.InitRefillData(
        UnitGenerator::SPEED_UP_MAX_DURATION, UnitGenerator::SPEED_UP_REFILL_TIME_GEM,
        UnitGenerator::SPEED_UP_REFILL_TIME_AD, {CURRENCY::GEM, UnitGenerator::SPEED_UP_PRICE});
    m_refillAutoPlay.InitRefillData(
        UnitGenerator::AUTO_PLAY_MAX_DURATION, UnitGenerator::AUTO_PLAY_REFILL_TIME_GEM,
        UnitGenerator::AUTO_PLAY_REFILL_TIME_AD, {CURRENCY::GEM, UnitGenerator::AUTO_PLAY_PRICE});
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIAutoPlay::OnLoadComplete});
    // If the data was loaded before this popup started, the event has already gone by, so the
    // handler is called directly.
    if (UserManager::isLoadCompleted()) OnLoadComplete();
    CloseSilently();
}

void UIAutoPlay::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    _subscriptions.Clear();
}

void UIAutoPlay::OnLoadComplete() {
    if (m_btnRvAutoPlay) {
        // Fetched before the daily count is observed, since OnAutoPlayDayCount hands this button
        // on as the blocked one.
        m_btnAdAutoPlay = m_btnRvAutoPlay->GetComponent<Button>();
        m_btnRvAutoPlay->SetDailyValue(&UnitGenerator::autoPlayDayRemainCount());
    }
    _subscriptions.Observe(UnitGenerator::speedUpRemainTime(), {this, &UIAutoPlay::OnSpeedUpRemainTime},
                           true);
    _subscriptions.Observe(UnitGenerator::autoPlayRemainTime(), {this, &UIAutoPlay::OnAutoPlayRemainTime},
                           true);
    _subscriptions.Observe(UnitGenerator::autoPlayDayRemainCount().observer(),
                           {this, &UIAutoPlay::OnAutoPlayDayCount}, true);
}

void UIAutoPlay::OnAutoPlayDayCount(const ObEncInt& count) {
    // With no videos left today only the video button is blocked; gems can still refill a time
    // that is not full.
    m_refillAutoPlay.m_btnBlock = count.Value() <= 0 ? m_btnAdAutoPlay : nullptr;
    // The buttons are switched only inside SetRemainTime, so it runs again with the current time.
    // Otherwise the new block would wait for the next change of that time.
    OnAutoPlayRemainTime(UnitGenerator::autoPlayRemainTime());
}

} // namespace halvek
