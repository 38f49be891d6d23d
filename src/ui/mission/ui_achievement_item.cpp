/*
 * Shows one achievement and follows its save. Initialize writes the name and the reward, then
 * passes the save to SetProgress, which later saves reach through AchievementSave::onChanged. The
 * claim button's interactable flag is also the row's only record that a reward is ready.
 */
#include "ui/mission/ui_achievement_item.h"

#include "engine/core/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/slider.h"
#include "framework/localization/text_ex.h"
#include "game/meta/mission/mission_manager.h"
#include "ui/reward/ui_reward_item.h"

namespace halvek {

void UIAchievementItem::Describe(Fields<UIAchievementItem>& fields) {
    HALVEK_FIELDS(fields, m_txtName, m_sliderProgress, m_txtProgress, m_txtProgressMax, m_uiReward,
                  m_btnReward);
    HALVEK_ACTIONS(fields, OnClickReward);
}

void UIAchievementItem::OnCreate() {
    AchievementSave::onChanged.Add({this, &UIAchievementItem::OnAchievementChanged});
}

void UIAchievementItem::OnDestroy() {
    AchievementSave::onChanged.Delete({this, &UIAchievementItem::OnAchievementChanged});
}

bool UIAchievementItem::isRewardReady() const {
    // A row without the button never reports a reward as ready, even when its step is complete.
    return m_btnReward && m_btnReward->interactable();
}

void UIAchievementItem::Initialize(const std::shared_ptr<HalvekAchievement>& argAchievement) {
    if (!argAchievement) return;
    m_iAchievementID = argAchievement->Key;
    TextEx::SetLocalizedText(m_txtName, argAchievement->questName());
    // There is one reward widget, so a unit reward takes precedence and money shows only when
    // there is no unit.
    if (m_uiReward && !argAchievement->rewardUnit().isEmpty()) {
        m_uiReward->SetReward(argAchievement->rewardUnit());
    } else if (m_uiReward) {
        m_uiReward->SetReward(argAchievement->rewardMoney());
    }
    // GetQuestCount(0) serves as the goal only while there is no save; a save brings its own.
    SetProgress(MissionManager::GetAchievementSave(m_iAchievementID, false).get(),
                argAchievement->GetQuestCount(0));
}

void UIAchievementItem::SetProgress(const AchievementSave* argSave, int argDefaultMax) {
    const int goal = argSave ? argSave->goalCount() : argDefaultMax;
    const int progress = argSave ? argSave->goalProgress() : 0;
    if (m_txtProgressMax) m_txtProgressMax->SetText(std::to_string(goal));
    // Progress 3 of 10 reads "3" beside a separate "10", or "3 / 10" when there is no label for
    // the goal.
    if (m_txtProgress) m_txtProgress->SetText(Format(m_txtProgressMax ? "{0}" : "{0} / {1}", progress, goal));
    if (m_sliderProgress) {
        // The range comes first, so that the value is set against the new goal.
        m_sliderProgress->SetRange(0.0f, static_cast<float>(goal));
        m_sliderProgress->SetValue(static_cast<float>(progress));
    }
    if (m_btnReward) m_btnReward->SetInteractable(argSave && argSave->isComplete());
}

void UIAchievementItem::OnClickReward() {
    MissionManager::RequestAchievementReward(m_iAchievementID);
}

void UIAchievementItem::OnAchievementChanged(const AchievementSave& argAchievementSave) {
    // The event is shared by all rows, so saves with other ids are dropped. The 0 is never used,
    // as the save is not null here.
    if (argAchievementSave.missionID() == m_iAchievementID) SetProgress(&argAchievementSave, 0);
}

} // namespace halvek
