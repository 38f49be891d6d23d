/*
 * Registers the shared UI components in one call.
 */
#include "ui/common/common_ui_types.h"

#include "ui/common/ui_character_spine.h"
#include "ui/common/ui_price_tint.h"
#include "ui/common/ui_sprite_loader.h"
#include "ui/common/ui_unit_icon.h"
#include "ui/common/ui_user_balance.h"

namespace halvek {

void RegisterCommonUiTypes() {
    Types::Register<UISpineModel, UICharacterSpine, UISpriteLoader, UIUnitIcon, UICurrency,
                    UICurrencyProgress>();
    // UIUserBalance is not listed, because its protected constructor lets it exist only as the
    // base of the currency widgets.
    Types::Register<UIUserGold, UIUserGem, UIUserRPoint, UIUserSoul, UIUserPiece, UIUserPieceShiny,
                    UIUserElementCoin, UIPriceTint>();
}

} // namespace halvek
