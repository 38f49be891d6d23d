/*
 * Makes a row show either a currency or a unit; both SetReward overloads in the header end in one
 * of these two methods.
 */
#include "ui/reward/ui_reward_item.h"

#include "foundation/util/game_object_extensions.h"
#include "ui/common/ui_currency.h"
#include "ui/common/ui_unit_icon.h"

namespace halvek {

void UIRewardItem::Describe(Fields<UIRewardItem>& fields) {
    HALVEK_FIELDS(fields, m_uiCurrency, m_uiUnitIcon);
}

// Both widgets are switched on each call, so a row that showed a unit before does not keep that
// icon beside the currency.
void UIRewardItem::SetRewardMoney(CURRENCY argCurrency, std::int64_t argAmount) {
    ComponentExtensions::SafeSetActive(m_uiUnitIcon, false);
    ComponentExtensions::SafeSetActive(m_uiCurrency, true);
    if (m_uiCurrency) m_uiCurrency->SetAmount(argCurrency, argAmount);
}

void UIRewardItem::SetRewardCharacter(int argCharID, int argAmount) {
    ComponentExtensions::SafeSetActive(m_uiCurrency, false);
    ComponentExtensions::SafeSetActive(m_uiUnitIcon, true);
    if (m_uiUnitIcon) m_uiUnitIcon->SetCharacter(argCharID, argAmount);
}

} // namespace halvek
