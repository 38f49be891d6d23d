/*
 * Registers the title screen and the player info popup types.
 */
#include "ui/title/title_types.h"

#include "ui/title/ui_player_info.h"
#include "ui/title/ui_title.h"

namespace halvek {

void RegisterTitleTypes() {
    Types::Register<UITitle, UIPlayerInfo>();
}

} // namespace halvek
