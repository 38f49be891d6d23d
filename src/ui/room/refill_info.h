#pragma once

#include "engine/scene/component.h"
#include "game/data/types/currency.h"

namespace halvek {

class Button;
class Label;
class Slider;
class UICurrency;

/// The widgets of one time that a video or gems can refill.
struct RefillInfo {
    static void Describe(Fields<RefillInfo>& fields);

    /// All in seconds.
    void InitRefillData(float argMaxTime, float argGemRefillTime, float argAdRefillTime,
                        CurrencyAmount argPrice);
    void SetRemainTime(int argRemainTime);

    Ref<Label> m_txtRemainTime;
    Ref<Slider> m_sliderRemainTime;
    Ref<Label> m_txtMaxTime;
    Ref<Label> m_txtGemRefillTime;
    Ref<Label> m_txtAdRefillTime;
    Ref<UICurrency> m_uiPrice;
    std::vector<Ref<Object>> m_objFullRefills;
    std::vector<Ref<Button>> m_btnRefills;
    float m_fMaxValue = 0.0f;
    /// Stays disabled however little time is left.
    Ref<Button> m_btnBlock;
};

} // namespace halvek
