#include "ui/common/ui_price_tint.h"

#include "engine/widgets/label.h"
#include "game/data/profile/user_manager.h"

namespace halvek {

void UIPriceTint::Describe(Fields<UIPriceTint>& fields) {
    HALVEK_FIELDS(fields, m_colorShort);
}

void UIPriceTint::OnCreate() {
    _text = GetComponent<Label>();
    if (!_text) return;
    _colorEnough = _text->color();
    // A row filled while its screen was still hidden was given its price before this ran.
    Apply();
}

namespace {

/// Keys are counted apart and cash is paid outside the game, so neither is shown as short.
bool IsFollowed(CurrencyAmount price) {
    const CURRENCY kind = price.type();
    return !price.isEmpty() && kind != CURRENCY::CASH && kind != CURRENCY::DUNGEON_KEY &&
           kind != CURRENCY::DUNGEON_SPECIAL_KEY;
}

} // namespace

void UIPriceTint::SetPrice(CurrencyAmount price) {
    Unobserve();
    _price = price;
    if (IsFollowed(price)) {
        UserManager::AddMoneyObserver(price.type(), {this, &UIPriceTint::OnBalance}, false);
        _observing = true;
    }
    Apply();
}

void UIPriceTint::Unobserve() {
    if (_observing) UserManager::DelMoneyObserver(_price.type(), {this, &UIPriceTint::OnBalance});
    _observing = false;
}

void UIPriceTint::Apply() {
    if (!_text) return;
    const bool shortOf = _observing && !UserManager::HasEnoughPrice(_price, false);
    _text->SetColor(shortOf ? m_colorShort : _colorEnough);
}

} // namespace halvek
