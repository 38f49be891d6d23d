#include "ui/return/ui_button_return.h"

#include "game/data/profile/user_manager.h"
#include "game/data/types/game_constants.h"
#include "ui/return/ui_return_info.h"

namespace halvek {

void UIButtonReturn::Describe(Fields<UIButtonReturn>& fields) {
    HALVEK_ACTIONS(fields, OnClickReturnInfo);
}

void UIButtonReturn::OnClickReturnInfo() {
    UIReturnInfo::RequestOpen();
}

void UIButtonReturn::OnCreate() {
    UserManager::playerLevel().AddObserver({this, &UIButtonReturn::OnPlayerLevel}, true);
    UserManager::onLoadComplete.Add({this, &UIButtonReturn::OnLoadComplete});
}

void UIButtonReturn::OnDestroy() {
    UserManager::playerLevel().DelObserver({this, &UIButtonReturn::OnPlayerLevel});
    UserManager::onLoadComplete.Delete({this, &UIButtonReturn::OnLoadComplete});
}

void UIButtonReturn::OnPlayerLevel(const ObEncInt& level) {
    object().SetActive(level.Value() >= Constants::PlayerLevel::RETURN_OPEN);
}

void UIButtonReturn::OnLoadComplete() {
    OnPlayerLevel(UserManager::playerLevel());
}

} // namespace halvek
