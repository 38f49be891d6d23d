#include "ui/return/ui_return_info.h"

#include "engine/core/format.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/string_localizer.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/reward_setting.h"
#include "ui/common/optional_widgets.h"
#include "ui/return/ui_return_confirm.h"

namespace halvek {

void UIReturnInfo::Describe(Fields<UIReturnInfo>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_uiReward, m_txtCooltime, m_priceDouble, m_objCooltime, m_uiConfirm);
    HALVEK_ACTIONS(fields, OnClickReturn, OnClickReturnDouble);
}

void UIReturnInfo::Open(EventEx::On<> onClose) {
    SetReturnInfo(UserManager::GetReturnInfo());
    UIPopupBase::Open(std::move(onClose));
}

void UIReturnInfo::SetReturnInfo(const ReturnInfo& info) {
    m_returnInfo = info;
    m_uiReward.SetRewardInfo(RewardSetting::returnStage(), info);
    Show::Amount(m_priceDouble, {CURRENCY::GEM, RewardSetting::returnStage().GetDoublePrice(info)});
}

void UIReturnInfo::OnCreate() {
    UIPopupGlobal::OnCreate();
    CloseSilently();
}

void UIReturnInfo::Update() {
    if (!isOpend()) return;
    const float seconds = UserManager::remainReturnCool();
    Show::If(m_objCooltime, seconds > 0.0f);
    if (seconds <= 0.0f) return;
    Show::Words(m_txtCooltime, Format("{0} : {1}", StringLocalizer::GetLocalizedString("남은시간"),
                                      FloatExtensions::RemainSecondsToText(seconds)));
}

void UIReturnInfo::AskToConfirm(bool doubled) {
    if (m_uiConfirm) m_uiConfirm->Open(m_returnInfo, doubled);
    CloseSilently();
}

} // namespace halvek
