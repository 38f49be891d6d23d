/*
 * Plays back the result of a jump in a popup. The jump event starts a routine that steps through
 * the stages in a fixed total time, adding each reward to running totals, then holds the final
 * sums for a moment and closes the popup.
 */
#include "ui/jump/ui_stage_jump.h"

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "foundation/util/number_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/optional_widgets.h"
#include "ui/framework/ui_noti_base.h"

namespace halvek {

void UIStageJump::Describe(Fields<UIStageJump>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtNoti, m_uiNoti, m_txtStage, m_txtRewardGold, m_txtRewardRPoint,
                  fRewardDuration, fDelayDuration);
}

void UIStageJump::OnCreate() {
    UIPopupBase::OnCreate();
    GameScene::onJumpStage.Add({this, &UIStageJump::OnJumpStage});
    CloseSilently();
}

void UIStageJump::OnDestroy() {
    UIPopupBase::OnDestroy();
    GameScene::onJumpStage.Delete({this, &UIStageJump::OnJumpStage});
}

void UIStageJump::OnJumpStage(std::shared_ptr<JumpResult> result) {
    // A jump without rewards shows nothing, which also keeps CoCountUp from dividing by a count of
    // zero.
    if (!result || result->stageRewards().empty()) return;

    TextEx::SetLocalizedTextFormat(m_txtNoti, std::to_string(result->stageRewards().size()),
                                   "TXT_JUMP_STAGE_TITLE");
    if (m_uiNoti) m_uiNoti->Play();
    // A count still running from an earlier jump would go on writing to the same labels and close
    // the popup in the middle of the new one.
    StopAllRoutines();
    StartRoutine(CoCountUp(result));
    Open();
}

Routine UIStageJump::CoCountUp(std::shared_ptr<JumpResult> result) {
    // Five seconds over 100 stages gives 0.05 seconds for each, so a longer jump counts faster but
    // takes no longer.
    const double step = double{fRewardDuration} / std::ssize(result->stageRewards());
    // Measured from the start, because rounding each of a hundred waits up to a frame would add seconds.
    double stepEnd = Time::time();
    std::int64_t gold = 0;
    std::int64_t rPoints = 0;
    for (const JumpResult::StageReward& reward : result->stageRewards()) {
        Show::Text(m_txtStage, std::to_string(reward.stage()));
        ShowTotals(gold, rPoints);
        // The end advances by exactly one step whatever the frame took. After a frame of 0.2
        // seconds, about four steps of 0.05 are made up without waiting.
        stepEnd += step;
        while (Time::time() < stepEnd) co_yield NextFrame;
        // A stage's reward is added once its time is up, so the last one needs the ShowTotals
        // after the loop.
        gold += reward.rewardGold();
        rPoints += reward.rewardRPoint();
    }
    ShowTotals(gold, rPoints);
    co_yield WaitSeconds(fDelayDuration);
    Close();
}

void UIStageJump::ShowTotals(std::int64_t gold, std::int64_t rPoints) const {
    Show::Text(m_txtRewardGold, LongExtensions::ToStringWithComma(gold));
    Show::Text(m_txtRewardRPoint, LongExtensions::ToStringWithComma(rPoints));
}

} // namespace halvek
