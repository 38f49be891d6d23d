/*
 * Three announcements that wait for a game event, fill in their texts and amounts, and then play.
 * Each adds its handler in OnStart and removes the same one in OnDestroy, after the base class has
 * had its turn. The events are static and outlive the toasts, so a handler left behind would still
 * be bound to a destroyed object.
 */
#include "ui/hud/stage_toasts.h"

#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/stage_element.h"
#include "game/data/profile/user_manager.h"
#include "game/data/types/stage_results.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/ui_currency.h"

namespace halvek {

void UIStageClear::Describe(Fields<UIStageClear>& fields) {
    fields.Base<UINotiBase>();
    HALVEK_FIELDS(fields, m_txtMessage, m_uiGoldReward, m_uiRPointReward);
}

void UIStageClear::OnStart() {
    UINotiBase::OnStart();
    GameScene::onClearStage.Add({this, &UIStageClear::OnStageClear});
}

void UIStageClear::OnDestroy() {
    UINotiBase::OnDestroy();
    GameScene::onClearStage.Delete({this, &UIStageClear::OnStageClear});
}

void UIStageClear::OnStageClear(const ResultClear& result) {
    // The stage number is handed over as a string together with a text id, so the wording around
    // it belongs to the localized text.
    TextEx::SetLocalizedTextFormat(m_txtMessage, std::to_string(result.m_iClearStage),
                                   "TXT_STAGE_CLEAR_NOTI");
    // The reward widgets are optional, and the announcement still plays without them.
    if (m_uiGoldReward) m_uiGoldReward->SetAmount(CURRENCY::GOLD, result.m_lRewardGold);
    if (m_uiRPointReward) {
        // Gold is shown whatever its amount, but the R_POINT widget is hidden when the reward is
        // 0. Setting it active both ways brings it back after a clear that paid none.
        m_uiRPointReward->object().SetActive(result.m_lRewardRPoint > 0);
        m_uiRPointReward->SetAmount(CURRENCY::R_POINT, result.m_lRewardRPoint);
    }
    // Played last, so that the toast does not start with the previous stage's text and amounts.
    Play();
}

void UIStageFail::Describe(Fields<UIStageFail>& fields) {
    fields.Base<UINotiBase>();
    HALVEK_FIELDS(fields, m_txtMessage);
}

void UIStageFail::OnStart() {
    UINotiBase::OnStart();
    GameScene::onFailedStage.Add({this, &UIStageFail::OnStageFailed});
}

void UIStageFail::OnDestroy() {
    UINotiBase::OnDestroy();
    GameScene::onFailedStage.Delete({this, &UIStageFail::OnStageFailed});
}

void UIStageFail::OnStageFailed(int argStageNo) {
    // The event carries nothing but the stage number, so there is no amount to fill in.
    TextEx::SetLocalizedTextFormat(m_txtMessage, std::to_string(argStageNo), "TXT_STAGE_FAIL_NOTI");
    Play();
}

void UIStageFirstClear::Describe(Fields<UIStageFirstClear>& fields) {
    fields.Base<UINotiBase>();
    HALVEK_FIELDS(fields, m_txtMessage, m_uiReward);
}

void UIStageFirstClear::OnStart() {
    UINotiBase::OnStart();
    UserManager::onStageFirstClearReward.Add({this, &UIStageFirstClear::OnStageFirstClear});
}

void UIStageFirstClear::OnDestroy() {
    UINotiBase::OnDestroy();
    UserManager::onStageFirstClearReward.Delete({this, &UIStageFirstClear::OnStageFirstClear});
}

void UIStageFirstClear::OnStageFirstClear(StageElement& argStage, std::int64_t argGemReward) {
    // The number is read from the stage element's topStage at the time of the event.
    TextEx::SetLocalizedTextFormat(m_txtMessage, std::to_string(argStage.topStage().Value()),
                                   "TXT_STAGE_FIRST_CLEAR_REWARD");
    if (m_uiReward) m_uiReward->SetAmount(CURRENCY::GEM, argGemReward);
    Play();
}

} // namespace halvek
