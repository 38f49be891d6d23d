/*
 * Connects the screens to the rest of the program. RegisterUiTypes gathers the registration
 * functions of the screen groups into one call, and InstallUiHooks gives the data and cloud code
 * functions to call when they need something from the screens. In this way those layers can open
 * popups without including UI headers.
 */
#include "ui/ui_types.h"

#include "framework/cloud/cloud_manager.h"
#include "game/data/data_hooks.h"
#include "ui/common/common_ui_types.h"
#include "ui/dashboard/dashboard_types.h"
#include "ui/dungeon/dungeon_ui_types.h"
#include "ui/explore/explore_ui_types.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_popup_yes_no.h"
#include "ui/hud/hud_types.h"
#include "ui/jump/jump_ui_types.h"
#include "ui/laboratory/laboratory_ui_types.h"
#include "ui/mission/ui_mission_types.h"
#include "ui/offline/offline_ui_types.h"
#include "ui/online_ui_types.h"
#include "ui/options/options_types.h"
#include "ui/return/return_ui_types.h"
#include "ui/reveal/reveal_types.h"
#include "ui/room/room_types.h"
#include "ui/room/ui_unit_room_normal.h"
#include "ui/rune/rune_ui_types.h"
#include "ui/shop/shop_ui_types.h"
#include "ui/system/system_types.h"
#include "ui/title/title_types.h"
#include "ui/upgrade/upgrade_types.h"

namespace halvek {
namespace {

void ShowMessage(std::string title, std::string message, EventEx::On<> onClose) {
    UIPopupOk::RequestOpen(std::move(title), std::move(message), std::move(onClose));
}

// Only the yes answer has a callback, so the asker is not told here when the player declines.
void AskQuestion(std::string title, std::string message, EventEx::On<> onYes) {
    UIPopupYesNo::RequestOpen(std::move(title), std::move(message), std::move(onYes));
}

} // namespace

// A new screen group with its own registration function has to be added here, or this call leaves
// its components unregistered.
void RegisterUiTypes() {
    RegisterUiFrameworkTypes();
    RegisterDungeonUiTypes();
    RegisterExploreUiTypes();
    RegisterJumpUiTypes();
    RegisterLaboratoryUiTypes();
    RegisterOfflineUiTypes();
    RegisterReturnUiTypes();
    RegisterRuneUiTypes();
    RegisterShopUiTypes();
    RegisterCommonUiTypes();
    RegisterRoomTypes();
    RegisterHudTypes();
    RegisterDashboardTypes();
    RegisterUpgradeTypes();
    RegisterTitleTypes();
    RegisterSystemTypes();
    RegisterOptionsTypes();
    RegisterRevealTypes();
    RegisterMissionUiTypes();
    RegisterOnlineUiTypes();
}

void InstallUiHooks() {
    InstallOnlineUiHooks();
    // The data code calls through this pointer to get a position from the normal unit room.
    DataHooks::randomUnitGenPosition = &UIUnitRoomNormal::randomUnitGenPosition;
    // Plain functions serve as handlers, so they do not depend on any popup component being alive
    // when they are added.
    CloudManager::onRequestPopupOk.Add(&ShowMessage);
    CloudManager::onRequestPopupYesNo.Add(&AskQuestion);
}

} // namespace halvek
