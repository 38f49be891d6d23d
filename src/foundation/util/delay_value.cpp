/*
 * Slides a whole number linearly from a start to a destination and tints it meanwhile. Starting a
 * slide only records the clock, both ends and the colour; the later update calls work out from the
 * clock what to show, so a skipped frame does not slow the slide. While it runs they touch the
 * label only when the number or colour differs.
 */
#include "foundation/util/delay_value.h"

#include "engine/time/time.h"
#include "engine/widgets/label.h"
#include "foundation/util/number_cast.h"
#include "foundation/util/number_extensions.h"

namespace halvek {
namespace {

// Holds the tint a little past the last number: a slide of 1 second stays tinted for 1.2 seconds.
constexpr float TINT_LINGER_SECONDS = 0.2f;

} // namespace

void DelayValue::Describe(Fields<DelayValue>& fields) {
    HALVEK_FIELDS(fields, m_fDuration, m_colDefault, m_colPositive, m_colNegative, m_bUnscaledTime);
}

void DelayValue::SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue) {
    const Color change = iStartValue < iDestValue ? m_colPositive : m_colNegative;
    SetDelayValue(iStartValue, iDestValue, iStartValue == iDestValue ? m_colDefault : change);
}

void DelayValue::SetDelayValue(std::int64_t iStartValue, std::int64_t iDestValue, Color colValue) {
    m_fStartTime = Now();
    m_iStartValue = iStartValue;
    m_iDestValue = iDestValue;
    m_colorDelay = colValue;
    m_fColorEndTime = m_fStartTime + m_fDuration + TINT_LINGER_SECONDS;
}

void DelayValue::SetValue(std::int64_t iValue, Ref<Label> textUI) {
    // Making both values equal also ends a running slide, because UpdateValue then returns at
    // once.
    m_iCurValue = m_iDestValue = iValue;
    ApplyText(textUI);
}

void DelayValue::UpdateValue(Ref<Label> textUI) {
    if (m_iCurValue == m_iDestValue) return;
    const std::int64_t shown = LerpValue(m_iStartValue, m_iDestValue, m_fStartTime, m_fDuration, Now());
    // The exchange stores the new number and yields the old one, so frames that land on the same
    // whole number build no text.
    if (std::exchange(m_iCurValue, shown) != shown) ApplyText(textUI);
}

void DelayValue::UpdateColor(Ref<Label> textUI, Color colValue) const {
    const Color shown = Now() < m_fColorEndTime ? m_colorDelay : colValue;
    if (textUI && textUI->color() != shown) textUI->SetColor(shown);
}

std::int64_t DelayValue::LerpValue(std::int64_t iCurValue, std::int64_t iDestValue, double fStartTime,
                                   float fDuration, double currentTime) {
    if (fDuration <= 0) return iDestValue;
    const float t = static_cast<float>(currentTime - fStartTime) / fDuration;
    // Returns the exact destination, which the float product below could miss over a large span.
    if (t >= 1) return iDestValue;
    if (t <= 0) return iCurValue;
    // Halfway from 100 to 200 this gives 100 + 100 * 0.5 = 150.
    return WrappingAdd(iCurValue, ToLong(static_cast<float>(WrappingSubtract(iDestValue, iCurValue)) * t));
}

double DelayValue::Now() const {
    return m_bUnscaledTime ? Time::unscaledTime() : Time::time();
}

void DelayValue::ApplyText(Ref<Label> textUI) const {
    if (!textUI) return;
    textUI->SetText(m_valueFormatter ? m_valueFormatter(m_iCurValue)
                                     : LongExtensions::ToStringWithComma(m_iCurValue));
}

} // namespace halvek
