/*
 * Fills and opens the popup when GameScene::onBackToOnline delivers an offline reward. The popup
 * subscribes on creation and closes itself at once. When the event comes, the labels and unit
 * icons are written first and the popup opens after that. The reward is only read here, never
 * changed.
 */
#include "ui/offline/ui_offline_reward.h"

#include "engine/core/format.h"
#include "foundation/util/number_extensions.h"
#include "framework/core/child_maker.h"
#include "framework/localization/string_localizer.h"
#include "framework/localization/text_ex.h"
#include "game/data/tables/halvek_char_normal.h"
#include "game/meta/offline/offline_reward.h"
#include "game/stage/flow/game_scene.h"
#include "ui/common/optional_widgets.h"
#include "ui/common/ui_unit_icon.h"
#include "ui/framework/ui_focus_object.h"

namespace halvek {
namespace {

void ShowDuration(const Ref<Label>& label, float seconds, const char* format) {
    TextEx::SetLocalizedTextFormat(
        label, FloatExtensions::RemainSecondsToText(seconds, TimeFormat::GetFullFormat()), format);
}

// `share` is a fraction with 1 as the whole: 0.5 reads 50% and 0.125 reads 12.5%.
void ShowEfficiency(const Ref<Label>& label, float share) {
    Show::Text(label, FormatValue(share, "0.#%"));
}

} // namespace

void UIOfflineReward::Describe(Fields<UIOfflineReward>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtOfflineDuration, m_txtAppliedDuration, m_txtStageProgress, m_txtStageRepeat,
                  m_objStageRepeat, m_txtProgressEfficiency, m_txtRewardGold, m_txtRewardEfficiency,
                  m_objRootUnits, m_prefabUnitIcon, m_txtUnitEfficiency);
}

void UIOfflineReward::OnCreate() {
    UIPopupBase::OnCreate();
    m_makerUnitIcons = ChildMaker::CreateChildMaker(m_objRootUnits, m_prefabUnitIcon);
    // The popup opens itself from this event, so it has to listen while it is closed. The
    // subscription therefore lasts until OnDestroy and does not depend on Open or Close.
    GameScene::onBackToOnline.Add({this, &UIOfflineReward::OnBackToOnline});
    CloseSilently();
}

void UIOfflineReward::OnDestroy() {
    UIPopupBase::OnDestroy();
    GameScene::onBackToOnline.Delete({this, &UIOfflineReward::OnBackToOnline});
}

void UIOfflineReward::OnBackToOnline(std::shared_ptr<const OfflineResult> result) {
    // The event carries the base type. A null result, or one that is not an OfflineReward, gives a
    // null pointer here, and the popup then stays as it was.
    const auto reward = std::dynamic_pointer_cast<const OfflineReward>(result);
    if (!reward) return;

    ShowProgress(*reward);
    Show::Text(m_txtRewardGold, LongExtensions::ToStringWithComma(reward->rewardGold()));
    ShowEfficiency(m_txtRewardEfficiency, reward->rewardEfficiency());
    ListUnits(*reward);
    ShowEfficiency(m_txtUnitEfficiency, reward->unitEfficiency());
    Open();
    UIFocusObject::RaiseThoseOver(object());
}

void UIOfflineReward::ShowProgress(const OfflineReward& reward) const {
    ShowDuration(m_txtOfflineDuration, reward.offlineDuration(), "TXT_OFFLINE_DURATION");
    ShowDuration(m_txtAppliedDuration, reward.appliedDuration(), "TXT_OFFLINE_DURATION_APPLIED");
    // The localized string is itself the pattern, so a translation has to keep {0} for the first
    // stage and {1} for the stage reached. Untranslated, stages 12 and 20 read "Stage 12   >>>
    // 20".
    const std::string stages = StringLocalizer::GetLocalizedString("Stage {0}   >>>   {1}");
    Show::Words(m_txtStageProgress, Format(stages, reward.startStage(), reward.currentStage()));
    Show::Text(m_txtStageRepeat, Format("x{0}", reward.topStageRepeatCount()));
    // A count of 3 shows the object with the label at "x3", and a count of 0 hides it.
    Show::If(m_objStageRepeat, reward.topStageRepeatCount() > 0);
    ShowEfficiency(m_txtProgressEfficiency, reward.clearEfficiency());
}

void UIOfflineReward::ListUnits(const OfflineReward& reward) const {
    if (!m_makerUnitIcons) return;
    // The icons of an earlier return are removed first, or they would pile up with the new ones.
    m_makerUnitIcons->ClearChildren();
    reward.CallbackUnitRankAmount([this](const std::shared_ptr<HalvekCharNormal>& soldier, int amount) {
        // Amounts of zero or less get no icon, and `soldier` is dereferenced only for a positive
        // amount.
        if (amount > 0) m_makerUnitIcons->CreateChild<UIUnitIcon>()->SetCharacter(soldier->Key, amount);
    });
}

} // namespace halvek
