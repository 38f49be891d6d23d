/*
 * Works out the number a sliding text shows at a given moment, and formats money with a postfix.
 * Both LerpValue functions take their progress from SlideProgress and return the destination
 * itself once it reaches 1, so rounding cannot leave the final number slightly off.
 */
#include "ui/framework/ui_text_slide.h"

namespace halvek {

namespace {

float SlideProgress(double startTime, float duration, double now) {
    // A duration of zero or less counts as finished, which also avoids dividing by zero.
    return duration > 0.0f ? Clamp01(static_cast<float>(now - startTime) / duration) : 1.0f;
}

} // namespace

int UITextSlideInt::LerpValue(int iCurValue, int iDestValue, double fStartTime, float fDuration,
                              double currentTime) {
    const float t = SlideProgress(fStartTime, fDuration, currentTime);
    if (t >= 1.0f) return iDestValue;
    // Widened before subtracting, since -2000000000 and 2000000000 lie further apart than an int
    // can hold.
    const auto difference = static_cast<float>(std::int64_t{iDestValue} - iCurValue);
    // Floor rounds downwards in both directions: halfway from 5 to 10 adds 2 and gives 7, halfway
    // from 10 to 5 adds -3 and also gives 7.
    return ToInt(iCurValue + static_cast<double>(std::floor(t * difference)));
}

void UITextSliderMoney::Describe(Fields<UITextSliderMoney>& fields) {
    fields.Base<UITextSlide<double>>();
    HALVEK_FIELDS(fields, m_szPostfix);
}

double UITextSliderMoney::LerpValue(double curValue, double destValue, double fStartTime, float fDuration,
                                    double currentTime) {
    const float t = SlideProgress(fStartTime, fDuration, currentTime);
    return t >= 1.0f ? destValue : LerpUnclamped(curValue, destValue, t);
}

void UITextSliderMoney::Initialize(double curValue, ValueFormatter newFormat, std::string newCurrency) {
    m_moneyFormatter = std::move(newFormat);
    // The given formatter is not installed directly; MoneyFormat wraps it to append the postfix.
    SetValueFormatter({this, &UITextSliderMoney::MoneyFormat});
    m_szPostfix = std::move(newCurrency);
    SetValue(curValue);
}

std::string UITextSliderMoney::MoneyFormat(double iValue) const {
    return (m_moneyFormatter ? m_moneyFormatter(iValue) : Format("{0:n0}", iValue)) + m_szPostfix;
}

void UITextSliderMoney::InitializeText() {
    UITextSlide::InitializeText();
    if (!valueFormatter()) SetValueFormatter({this, &UITextSliderMoney::MoneyFormat});
}

} // namespace halvek
