/*
 * Opens when UIButtonRV announces that a wait is still running, then counts down to the announced
 * end. The message is written once on opening, while the remaining seconds are worked out afresh
 * in each update from the real time, so no error adds up.
 */
#include "ui/video/ui_popup_rv_limit.h"

#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "foundation/util/number_extensions.h"
#include "ui/video/ui_button_rv.h"

namespace halvek {

void UIPopupRvLimit::Describe(Fields<UIPopupRvLimit>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtMessage, m_txtRemainSec);
}

void UIPopupRvLimit::SetLimitMessageFormat(std::string format, const TimeFormat& timeFormat,
                                           const TimeFormat& timeFormatRemainSec) {
    s_szMessageFormat = std::move(format);
    s_timeFormat = &timeFormat;
    s_timeFormatRemainSec = &timeFormatRemainSec;
}

void UIPopupRvLimit::OnStart() {
    UIButtonRV::onLimitRewardedTime.Add({this, &UIPopupRvLimit::OnLimitRewardedTime});
    CloseSilently();
}

void UIPopupRvLimit::Update() {
    const int seconds = std::max(0, DoubleExtensions::RemainSecondsToInt(m_fEndTime - Time::realtime()));
    // The exchange stores the new second and returns the old one, so the label is rewritten only
    // when the second changes. The initial -1 never equals a value clamped to 0 or more, so the
    // first update writes.
    if (std::exchange(m_iRemainSec, seconds) == seconds || !m_txtRemainSec) return;
    m_txtRemainSec->SetText(IntExtensions::FromSecondsToText(seconds, *s_timeFormatRemainSec));
}

void UIPopupRvLimit::OnDestroy() {
    UIPopupBase::OnDestroy();
    // The event is static and outlives the popup.
    UIButtonRV::onLimitRewardedTime.Delete({this, &UIPopupRvLimit::OnLimitRewardedTime});
}

void UIPopupRvLimit::OnLimitRewardedTime(int index, float endTime) {
    if (m_txtMessage)
        m_txtMessage->SetText(UIButtonRV::GetRewardLimitText(index, s_szMessageFormat, *s_timeFormat));
    m_fEndTime = endTime;
    Open();
}

} // namespace halvek
