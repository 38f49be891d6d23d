/*
 * Enters in `Types` the classes of the dungeon button, the list, its rows and the entry popup,
 * together with `UIDowDungeonResult`.
 */
#include "ui/dungeon/dungeon_ui_types.h"

#include "ui/dungeon/ui_button_dungeon.h"
#include "ui/dungeon/ui_dow_dungeon.h"
#include "ui/dungeon/ui_dow_dungeon_item.h"
#include "ui/dungeon/ui_dow_dungeon_ready.h"
#include "ui/dungeon/ui_dow_dungeon_result.h"

namespace halvek {

void RegisterDungeonUiTypes() {
    Types::Register<UIButtonDungeon, UIDowDungeon, UIDowDungeonItem, UIDowDungeonReady, UIDowDungeonResult>();
}

} // namespace halvek
