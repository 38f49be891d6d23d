#pragma once

#include "game/meta/mission/unit_collection_save.h"

namespace halvek {

class Button;
class Label;
class UIRewardItem;

/// The row of the unit detail popup that shows a character's next level or evolve milestone, and claims it.
class UIUnitCollectionItem : public Component {
public:
    static void Describe(Fields<UIUnitCollectionItem>& fields);

    /// Hides the row when the character has no milestones of its type.
    void SetCollectionInfo(int argCharID);
    void OnClickReward();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnUnitCollectionChanged(const UnitCollectionSave& save);
    void ShowMilestone(const char* format, CurrencyAmount reward);

    Ref<Label> m_txtGoal;
    Ref<UIRewardItem> m_uiRewardItem;
    Ref<Button> m_btnReward;
    Ref<Object> m_objIndicator;
    std::vector<Ref<Object>> m_arrObjComplete;
    UnitCollectionSave::TYPE m_argType = UnitCollectionSave::TYPE::NONE;
    int m_iCharID = 0;
};

} // namespace halvek
