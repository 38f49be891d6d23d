/*
 * Registers the component types of the room screens in one call, including the two summon toasts
 * and the auto play popup.
 */
#include "ui/room/room_types.h"

#include "ui/room/summon_toasts.h"
#include "ui/room/ui_auto_play.h"
#include "ui/room/ui_unit_dot.h"
#include "ui/room/ui_unit_room_hero.h"
#include "ui/room/ui_unit_room_normal.h"

namespace halvek {

void RegisterRoomTypes() {
    Types::Register<UIUnitRoomNormal, UIUnitRoomHero, UIUnitInstance, UIUnitHero, UIUnitDot, UITeam,
                    UITeamSlot>();
    Types::Register<UIAutoPlay, UINotiFullRoom, UINotiSummonNotReady>();
}

} // namespace halvek
