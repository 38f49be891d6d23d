/*
 * Passes both rune UI types to Types::Register in one call.
 */
#include "ui/rune/rune_ui_types.h"

#include "ui/rune/ui_rune_indicator.h"
#include "ui/rune/ui_rune_list_item.h"

namespace halvek {

void RegisterRuneUiTypes() {
    Types::Register<UIRuneIndicator, UIRuneListItem>();
}

} // namespace halvek
