/*
 * Opens when a return has finished, hands the chosen element to GameScene and closes again. The
 * subscription lasts from OnStart to OnDestroy, whether the popup is open or not, so a later
 * return can open it again.
 */
#include "ui/hud/ui_stage_select.h"

#include "game/stage/flow/game_scene.h"

namespace halvek {

void UIStageSelect::Describe(Fields<UIStageSelect>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_ACTIONS(fields, OnClickVoid, OnClickFire, OnClickWater, OnClickWood);
}

void UIStageSelect::OnStart() {
    GameScene::onReturnStageFinished.Add({this, &UIStageSelect::OnReturnStageFinished});
    CloseSilently();
}

void UIStageSelect::OnDestroy() {
    UIPopupBase::OnDestroy();
    GameScene::onReturnStageFinished.Delete({this, &UIStageSelect::OnReturnStageFinished});
}

void UIStageSelect::RequestRestart(CharacterElement element) {
    GameScene::ReqRestartStage(element);
    Close();
}

} // namespace halvek
