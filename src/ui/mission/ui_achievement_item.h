#pragma once

#include "engine/scene/component.h"

namespace halvek {

class AchievementSave;
class Button;
class Label;
class Slider;
class UIRewardItem;
struct HalvekAchievement;

/// One achievement: the goal of its present step, the progress and the claim.
class UIAchievementItem : public Component {
public:
    static void Describe(Fields<UIAchievementItem>& fields);

    bool isRewardReady() const;

    void Initialize(const std::shared_ptr<HalvekAchievement>& argAchievement);
    /// Null shows no progress towards `argDefaultMax`.
    void SetProgress(const AchievementSave* argSave, int argDefaultMax);
    void OnClickReward();

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnAchievementChanged(const AchievementSave& argAchievementSave);

    Ref<Label> m_txtName;
    Ref<Slider> m_sliderProgress;
    Ref<Label> m_txtProgress;
    /// For a layout that shows the goal apart.
    Ref<Label> m_txtProgressMax;
    Ref<UIRewardItem> m_uiReward;
    Ref<Button> m_btnReward;
    int m_iAchievementID = 0;
};

} // namespace halvek
