/*
 * Registers the component classes of the HUD with Types in a single call, grouped as the battle
 * screen's panels and controls, the stage announcements, and the damage displays.
 */
#include "ui/hud/hud_types.h"

#include "ui/hud/hud_switches.h"
#include "ui/hud/stage_toasts.h"
#include "ui/hud/ui_boss_info.h"
#include "ui/hud/ui_damage_label.h"
#include "ui/hud/ui_damage_rank.h"
#include "ui/hud/ui_ingame.h"
#include "ui/hud/ui_screen_saver.h"
#include "ui/hud/ui_stage_select.h"
#include "ui/hud/ui_tank_hp.h"

namespace halvek {

void RegisterHudTypes() {
    Types::Register<UIIngame, UITankHp, UIBossInfo, UIButtonAuto, UIStageSelect, UIScreenSaver>();
    Types::Register<UIStageClear, UIStageFail, UIStageFirstClear>();
    Types::Register<UIDamageLabel, UIDamageRank, UIButtonDamageMeter>();
}

} // namespace halvek
