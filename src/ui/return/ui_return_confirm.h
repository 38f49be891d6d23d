#pragma once

#include "ui/framework/ui_popup_base.h"
#include "ui/return/ui_return_reward.h"

namespace halvek {

/// The last question before a return. It stays open when the return is refused.
class UIReturnConfirm : public UIPopupBase {
public:
    static void Describe(Fields<UIReturnConfirm>& fields);

    using UIPopupBase::Open;
    void Open(const ReturnInfo& info, bool doubled);
    void OnClickReturn();

private:
    void OnCreate() override;

    UIReturnReward m_uiReward;
    ReturnInfo m_returnInfo;
};

} // namespace halvek
