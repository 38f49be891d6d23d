#pragma once

#include "engine/scene/component.h"
#include "game/data/types/currency.h"

namespace halvek {

class Image;
class Label;
class RectTransform;
class Slider;

/// A currency's icon and an amount of it. A price tint on the amount's text (`UIPriceTint`) follows it.
class UICurrency : public Component {
public:
    static void Describe(Fields<UICurrency>& fields);

    const Ref<Label>& txtAmount() const { return m_txtAmount; }
    void SetAmount(CURRENCY argCurrency, std::int64_t argAmount);
    void SetAmount(CurrencyAmount argAmount) { SetAmount(argAmount.type(), argAmount.amount()); }

private:
    void FitToText();

    Ref<Image> m_imgIcon;
    Ref<Label> m_txtAmount;
    bool m_bResizeText = false;
    /// Keeps its margin around a text that is resized.
    Ref<RectTransform> m_trBackground;
};

/// Also shows how much of the amount has been gathered.
class UICurrencyProgress : public UICurrency {
public:
    static void Describe(Fields<UICurrencyProgress>& fields);

    void SetProgress(CURRENCY argCurrency, std::int64_t argAmount, std::int64_t argProgress);
    void SetProgress(CurrencyAmount argAmount, std::int64_t argProgress) {
        SetProgress(argAmount.type(), argAmount.amount(), argProgress);
    }

private:
    Ref<Slider> m_sliderProgress;
    Ref<Label> m_txtProgress;
};

} // namespace halvek
