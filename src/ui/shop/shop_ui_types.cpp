/*
 * Registers the shop's component types in a single call; a new shop component that is to be known
 * by its type must be added to the list here.
 */
#include "ui/shop/shop_ui_types.h"

#include "ui/shop/ui_limit_period_shop_tooltip.h"
#include "ui/shop/ui_shop.h"
#include "ui/shop/ui_shop_buy_confirm.h"
#include "ui/shop/ui_shop_indicators.h"
#include "ui/shop/ui_shop_product_group.h"
#include "ui/shop/ui_shop_product_item.h"
#include "ui/shop/ui_shop_season_ticket_item.h"

namespace halvek {

void RegisterShopUiTypes() {
    Types::Register<UILimitPeriodShopTooltip, UIShop, UIShopBuyConfirm, UILimitPeriodIndicator,
                    UISeasonRewardIndicator, UIShopProductGroup, UIShopProductItem, UIShopSeasonTicketItem>();
}

} // namespace halvek
