#pragma once

#include "foundation/values/observable_type.h"
#include "game/data/types/currency.h"

namespace halvek {

class Label;

/// Reddens the price text on its object while the player's balance falls short of it. The button under the
/// price stays as it is, since a tap on it is what brings up the message that says what is missing.
class UIPriceTint : public Component {
public:
    static void Describe(Fields<UIPriceTint>& fields);

    /// Follows the balance of the price's currency from now on; an empty price is never short.
    void SetPrice(CurrencyAmount price);

protected:
    void OnCreate() override;
    void OnDestroy() override { Unobserve(); }

private:
    void Unobserve();
    void OnBalance(const ObEncLong&) { Apply(); }
    void Apply();

    Ref<Label> _text;
    Color m_colorShort{0.93f, 0.18f, 0.15f};
    Color _colorEnough;
    CurrencyAmount _price;
    bool _observing = false;
};

} // namespace halvek
