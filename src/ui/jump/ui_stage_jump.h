#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

class Label;
class UINotiBase;

struct JumpResult;

/// Counts through the stages of a jump and adds up what they paid, while the battle moves on.
class UIStageJump : public UIPopupBase {
public:
    static void Describe(Fields<UIStageJump>& fields);

    /// Seconds for all the stages, and then for the totals.
    float fRewardDuration = 5.0f;
    float fDelayDuration = 1.0f;

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnJumpStage(std::shared_ptr<JumpResult> result);
    Routine CoCountUp(std::shared_ptr<JumpResult> result);
    void ShowTotals(std::int64_t gold, std::int64_t rPoints) const;

    Ref<Label> m_txtNoti;
    Ref<UINotiBase> m_uiNoti;
    Ref<Label> m_txtStage;
    Ref<Label> m_txtRewardGold;
    Ref<Label> m_txtRewardRPoint;
};

} // namespace halvek
