#include "ui/ui_types.h"

#include "framework/cloud/cloud_manager.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/framework/ui_popup_ok.h"
#include "ui/framework/ui_popup_yes_no.h"
#include "ui/mission/ui_mission_types.h"
#include "ui/options/options_types.h"
#include "ui/reveal/reveal_types.h"
#include "ui/system/system_types.h"
#include "ui/title/title_types.h"
#include "ui/upgrade/upgrade_types.h"

namespace halvek {
namespace {

void ShowMessage(std::string title, std::string message, EventEx::On<> onClose) {
    UIPopupOk::RequestOpen(std::move(title), std::move(message), std::move(onClose));
}

void AskQuestion(std::string title, std::string message, EventEx::On<> onYes) {
    UIPopupYesNo::RequestOpen(std::move(title), std::move(message), std::move(onYes));
}

} // namespace

void RegisterUiTypes() {
    RegisterUiFrameworkTypes();
    RegisterUpgradeTypes();
    RegisterTitleTypes();
    RegisterSystemTypes();
    RegisterOptionsTypes();
    RegisterRevealTypes();
    RegisterMissionUiTypes();
}

void InstallUiHooks() {
    CloudManager::onRequestPopupOk.Add(&ShowMessage);
    CloudManager::onRequestPopupYesNo.Add(&AskQuestion);
}

} // namespace halvek
