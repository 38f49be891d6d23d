/*
 * Shows one refillable time: the time left as text and slider, the maximum, what each refill adds,
 * and the gem price. InitRefillData sets the fixed parts once, and SetRemainTime then updates the
 * rest on each change. The maximum has to be known first, because it decides when the time counts
 * as full.
 */
#include "ui/room/refill_info.h"

#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "ui/common/ui_currency.h"

namespace halvek {

namespace {

// Takes seconds and prints whole minutes: 600 seconds put "10" into the format.
void ShowMinutes(const Ref<Label>& label, float seconds, const char* format) {
    TextEx::SetLocalizedTextFormat(label, std::to_string(ToInt(seconds / 60.0f)), format);
}

} // namespace

void RefillInfo::Describe(Fields<RefillInfo>& fields) {
    HALVEK_FIELDS(fields, m_txtRemainTime, m_sliderRemainTime, m_txtMaxTime, m_txtGemRefillTime,
                  m_txtAdRefillTime, m_uiPrice, m_objFullRefills, m_btnRefills);
}

void RefillInfo::InitRefillData(float argMaxTime, float argGemRefillTime, float argAdRefillTime,
                                CurrencyAmount argPrice) {
    m_fMaxValue = argMaxTime;
    ShowMinutes(m_txtMaxTime, argMaxTime, "{0}분");
    ShowMinutes(m_txtGemRefillTime, argGemRefillTime, "{0}분 충전");
    ShowMinutes(m_txtAdRefillTime, argAdRefillTime, "{0}분 충전");
    if (m_uiPrice) m_uiPrice->SetAmount(argPrice);
    if (m_sliderRemainTime) m_sliderRemainTime->SetMaxValue(argMaxTime);
}

void RefillInfo::SetRemainTime(int argRemainTime) {
    const auto seconds = static_cast<float>(argRemainTime);
    // At zero or below the label is left blank instead of showing a zero time.
    if (m_txtRemainTime)
        m_txtRemainTime->SetText(argRemainTime > 0 ? IntExtensions::FromSecondsToText(argRemainTime) : "");
    if (m_sliderRemainTime) m_sliderRemainTime->SetValue(seconds);

    // With a maximum of 3600, a value of 3600 or more is full and 3599 is not.
    const bool full = seconds >= m_fMaxValue;
    for (const Ref<Button>& button : m_btnRefills) {
        // A full time disables all refill buttons. Otherwise only m_btnBlock stays disabled, and
        // when that is null every button works.
        if (button) button->SetInteractable(!full && button != m_btnBlock);
    }
    GameObjectExtensions::SetActiveAll(m_objFullRefills, full);
}

} // namespace halvek
