#include "ui/return/ui_return_confirm.h"

#include "game/data/settings/reward_setting.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

void UIReturnConfirm::Describe(Fields<UIReturnConfirm>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_uiReward);
    HALVEK_ACTIONS(fields, OnClickReturn);
}

void UIReturnConfirm::Open(const ReturnInfo& info, bool doubled) {
    m_returnInfo = info;
    m_returnInfo.SetDouble(doubled ? 2 : 1);
    m_uiReward.SetRewardInfo(RewardSetting::returnStage(), m_returnInfo);
    Open();
}

void UIReturnConfirm::OnClickReturn() {
    if (GameScene::ReqReturnStage(m_returnInfo)) Close();
}

void UIReturnConfirm::OnCreate() {
    UIPopupBase::OnCreate();
    CloseSilently();
}

} // namespace halvek
