/*
 * Runs the summon panel: clicks are handed to UnitGenerator and UIAutoPlay, and news comes back
 * through observed values and events. StartSummonPanel makes the subscriptions, and the handlers
 * store their value or redraw their widgets. Step, count and maximum belong together: OnSummonStep
 * renews all three, and OnSummonUnit the count alone. Labels, slider and animator are tested
 * before use, so the panel works without them.
 */
#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "game/data/profile/user_manager.h"
#include "ui/room/ui_auto_play.h"
#include "ui/room/ui_unit_room_normal.h"
#include "ui/video/ui_button_rv_daily_count.h"

namespace halvek {

namespace {

// Holder and text follow the same test: 5 seconds show both, while 0 or less hides the holder and
// empties the text, so no old time is left behind.
void ShowTimeWhileLeft(const Ref<Object>& holder, const Ref<Label>& label, int seconds) {
    GameObjectExtensions::SafeSetActive(holder, seconds > 0);
    if (label) label->SetText(seconds > 0 ? IntExtensions::FromSecondsToText(seconds) : "");
}

} // namespace

void UIUnitRoomNormal::OnClickSummonUnit() {
    // The request carries its position along. The button's animation waits for onSummonUnit, so a
    // click that raises no such event plays nothing.
    UnitGenerator::ReqGenUnit(randomUnitPosition());
}

void UIUnitRoomNormal::OnClickAutoPlay() {
    UIAutoPlay::RequestOpen();
}

void UIUnitRoomNormal::OnClickAdRefillSummonCount() {
    UnitGenerator::RefillSummonCount();
}

void UIUnitRoomNormal::StartSummonPanel() {
    _subscriptions.Observe(UserManager::isInSeasonTicket(), {this, &UIUnitRoomNormal::OnSeasonTicket}, true);
    _subscriptions.Observe(UnitGenerator::unitGenInterval(), {this, &UIUnitRoomNormal::OnUnitGenInterval},
                           true);
    _subscriptions.Observe(UnitGenerator::genPointMax(), {this, &UIUnitRoomNormal::OnGenPointMax}, true);
    _subscriptions.Observe(UnitGenerator::genPoint(), {this, &UIUnitRoomNormal::OnGenPoint}, true);
    _subscriptions.Observe(UnitGenerator::speedUpRemainTime(), {this, &UIUnitRoomNormal::OnSpeedUpRemainTime},
                           true);
    _subscriptions.Observe(UnitGenerator::autoPlayRemainTime(),
                           {this, &UIUnitRoomNormal::OnAutoPlayRemainTime}, true);
    _subscriptions.Observe(UnitGenerator::isAutoPlayOpened(), {this, &UIUnitRoomNormal::OnAutoPlayOpened},
                           true);
    _subscriptions.Add(UnitGenerator::onSummonUnit, {this, &UIUnitRoomNormal::OnSummonUnit});
    _subscriptions.Add(UnitGenerator::onSummonStep, {this, &UIUnitRoomNormal::OnSummonStep});

    // The button gets the address of the refill counter, not a number read once.
    if (m_btnSummonCountRefill)
        m_btnSummonCountRefill->SetDailyValue(&UnitGenerator::summonDayNormalRefillPoint());
    if (m_txtSummonCountRefillAmount)
        m_txtSummonCountRefillAmount->SetText(Format("+{0}", UnitGenerator::SUMMON_COUNT_AD_REFILL));
}

void UIUnitRoomNormal::OnUnitGenInterval(const ObEncFloat& interval) {
    m_fGenInterval = interval.Value();
    // The range must follow the interval, since UpdateUnitGenRemainTime writes values measured
    // against it.
    if (m_sliderUnitGenRemainTime) m_sliderUnitGenRemainTime->SetRange(0.0f, m_fGenInterval);
}

// Turns time left into time passed, so the gauge fills up: with an interval of 5 and 2 left, the
// slider stands at 3 of 5.
void UIUnitRoomNormal::UpdateUnitGenRemainTime() {
    if (m_sliderUnitGenRemainTime)
        m_sliderUnitGenRemainTime->SetValue(m_fGenInterval - UnitGenerator::unitGenRemainTime());
}

void UIUnitRoomNormal::OnGenPointMax(const ObEncInt& value) {
    m_iGenPointMax = value.Value();
    ApplyGenPoint();
}

void UIUnitRoomNormal::OnGenPoint(const ObEncInt& value) {
    m_iGenPoint = value.Value();
    ApplyGenPoint();
}

// Works from the stored numbers, as points and maximum change on their own: 4 points of 10 read
// "4/10".
void UIUnitRoomNormal::ApplyGenPoint() {
    if (m_txtGenPoint) m_txtGenPoint->SetText(Format("{0}/{1}", m_iGenPoint, m_iGenPointMax));
}

void UIUnitRoomNormal::OnSummonStep(Step step) {
    // NORMAL hides all three help objects; SLOW and FINAL each show the common one and their own.
    GameObjectExtensions::SafeSetActive(m_objSummonRemainHelp, step != Step::NORMAL);
    GameObjectExtensions::SafeSetActive(m_objSummonRemainHelpSlow, step == Step::SLOW);
    GameObjectExtensions::SafeSetActive(m_objSummonRemainHelpFinal, step == Step::FINAL);
    // Step, count and maximum are stored before ApplySummonRemainCount, which takes both the
    // number and its colour from these members.
    m_eSummonStep = step;
    m_iSummonCount = UnitGenerator::currentSummonCount();
    m_iSummonMaxCount = UnitGenerator::currentSummonMaxCount();
    ApplySummonRemainCount();
}

void UIUnitRoomNormal::OnSeasonTicket(const ObBool&) {
    // The flag itself is not looked at: a change of the season ticket makes the panel read step,
    // count and maximum afresh.
    OnSummonStep(UnitGenerator::currentSummonStep());
}

void UIUnitRoomNormal::OnSummonUnit(const UnitGenerator::Figure&) {
    if (m_aniSummon) m_aniSummon->Play(HASH_PRESSED);
    // Switched off and on again, so that an effect still active from the last summon starts anew.
    GameObjectExtensions::SafeSetActive(m_objSummonEffect, false);
    GameObjectExtensions::SafeSetActive(m_objSummonEffect, true);
    m_iSummonCount = UnitGenerator::currentSummonCount();
    ApplySummonRemainCount();
}

void UIUnitRoomNormal::ApplySummonRemainCount() {
    if (!m_txtSummonRemainCount) return;
    // Shows what is left and not what was used: 12 of 50 summoned read "38". A step other than
    // NORMAL and SLOW takes the final colour.
    m_txtSummonRemainCount->SetText(std::to_string(m_iSummonMaxCount - m_iSummonCount));
    m_txtSummonRemainCount->SetColor(m_eSummonStep == Step::NORMAL ? m_colSummonNormal
                                     : m_eSummonStep == Step::SLOW ? m_colSummonSlow
                                                                   : m_colSummonFinal);
}

void UIUnitRoomNormal::OnSpeedUpRemainTime(const ObInt& seconds) {
    ShowTimeWhileLeft(m_objSpeedUp, m_txtSpeedUpRemainTime, seconds.Value());
}

void UIUnitRoomNormal::OnAutoPlayRemainTime(const ObInt& seconds) {
    ShowTimeWhileLeft(m_objAutoPlay, m_txtAutoPlayRemainTime, seconds.Value());
}

void UIUnitRoomNormal::OnAutoPlayOpened(const ObEncBool& opened) {
    GameObjectExtensions::SafeSetActive(m_objAutoPlayRoot, opened.Value());
}

} // namespace halvek
