/*
 * Writes a currency's icon and amount into whichever widgets the layout has, and can resize the
 * text and its background to fit. The progress variant fills in the amount the same way, then sets
 * a slider and a "gathered/needed" text.
 */
#include "ui/common/ui_currency.h"

#include "engine/core/format.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "game/data/settings/sprite_settings.h"
#include "ui/common/ui_price_tint.h"

namespace halvek {

void UICurrency::Describe(Fields<UICurrency>& fields) {
    HALVEK_FIELDS(fields, m_imgIcon, m_txtAmount, m_bResizeText, m_trBackground);
}

void UICurrency::SetAmount(CURRENCY argCurrency, std::int64_t argAmount) {
    if (m_imgIcon) m_imgIcon->SetSprite(SpriteSettings::GetIcon(argCurrency));
    if (!m_txtAmount) return;
    // Digits are grouped, so 1234567 reads 1,234,567.
    m_txtAmount->SetText(Format("{0:n0}", argAmount));
    // Has to follow SetText, because the fit measures the new text.
    if (m_bResizeText) FitToText();
    if (const Ref<UIPriceTint> tint = m_txtAmount->GetComponent<UIPriceTint>())
        tint->SetPrice({argCurrency, argAmount});
}

void UICurrency::FitToText() {
    RectTransform& text = m_txtAmount->Rectangle();
    const float width = m_txtAmount->PreferredWidth();
    // The background goes first, as it needs the text's old width. If the text grows from 80 to
    // 100, a background of 120 becomes 140 and the margin of 40 is kept.
    if (m_trBackground) m_trBackground->SetSize(m_trBackground->Size() + Vector2(width - text.Size().x, 0));
    text.SetSize({width, m_txtAmount->PreferredHeightAt(width)});
}

void UICurrencyProgress::Describe(Fields<UICurrencyProgress>& fields) {
    fields.Base<UICurrency>();
    HALVEK_FIELDS(fields, m_sliderProgress, m_txtProgress);
}

void UICurrencyProgress::SetProgress(CURRENCY argCurrency, std::int64_t argAmount, std::int64_t argProgress) {
    SetAmount(argCurrency, argAmount);
    if (m_sliderProgress) {
        // The range comes before the value, so that the value is not held to the limits of the
        // previous amount.
        m_sliderProgress->SetRange(0, static_cast<float>(argAmount));
        m_sliderProgress->SetValue(static_cast<float>(argProgress));
    }
    if (m_txtProgress) m_txtProgress->SetText(Format("{0}/{1}", argProgress, argAmount));
}

} // namespace halvek
