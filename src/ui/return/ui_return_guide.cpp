#include "ui/return/ui_return_guide.h"

#include "game/data/profile/user_manager.h"
#include "game/stage/flow/game_scene.h"
#include "ui/dashboard/ui_dashboard_mode.h"
#include "ui/return/ui_return_info.h"

namespace halvek {

void UIReturnGuide::Describe(Fields<UIReturnGuide>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_ACTIONS(fields, OnClickReturn, OnClickUpgrade);
}

void UIReturnGuide::OnClickReturn() {
    CloseSilently();
    UIReturnInfo::RequestOpen();
}

void UIReturnGuide::OnClickUpgrade() {
    CloseSilently();
    UIDashboardMode::SetSelectedMode(DASHBOARD_MODE::UPGRADE);
}

void UIReturnGuide::OnCreate() {
    UIPopupBase::OnCreate();
    GameScene::onFailedStage.Add({this, &UIReturnGuide::OnFailedStage});
    GameScene::onStartStage.Add({this, &UIReturnGuide::OnStartStage});
    GameScene::onReturnStage.Add({this, &UIReturnGuide::OnReturnStage});
    CloseSilently();
}

void UIReturnGuide::OnDestroy() {
    UIPopupBase::OnDestroy();
    GameScene::onFailedStage.Delete({this, &UIReturnGuide::OnFailedStage});
    GameScene::onStartStage.Delete({this, &UIReturnGuide::OnStartStage});
    GameScene::onReturnStage.Delete({this, &UIReturnGuide::OnReturnStage});
}

void UIReturnGuide::OnStartStage() {
    if (std::exchange(m_bFailed, false) && UserManager::isAvailableReturnNow()) Open();
}

} // namespace halvek
