/*
 * Shows a character's next milestone of one type and sends the claim for its reward.
 * SetCollectionInfo decides whether the row applies and looks up the reward, and ShowMilestone
 * then fills the widgets from the save record. The click handler redraws nothing: the row listens
 * to UnitCollectionSave::onChanged from OnStart to OnDestroy and fills itself again when its own
 * record changes.
 */
#include "ui/mission/ui_unit_collection_item.h"

#include "engine/widgets/button.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/units/unit.h"
#include "game/meta/mission/mission_manager.h"
#include "ui/reward/ui_reward_item.h"

namespace halvek {

void UIUnitCollectionItem::Describe(Fields<UIUnitCollectionItem>& fields) {
    HALVEK_FIELDS(fields, m_txtGoal, m_uiRewardItem, m_btnReward, m_objIndicator, m_arrObjComplete,
                  m_argType);
    HALVEK_ACTIONS(fields, OnClickReward);
}

void UIUnitCollectionItem::OnStart() {
    UnitCollectionSave::onChanged.Add({this, &UIUnitCollectionItem::OnUnitCollectionChanged});
}

void UIUnitCollectionItem::OnDestroy() {
    UnitCollectionSave::onChanged.Delete({this, &UIUnitCollectionItem::OnUnitCollectionChanged});
}

void UIUnitCollectionItem::SetCollectionInfo(int argCharID) {
    m_iCharID = argCharID;
    const auto character = Unit::GetCharacterData(argCharID);
    const bool isLevels = m_argType == UnitCollectionType::LEVEL_UP;
    // An evolve row also needs an entry in HalvekCharHero, while a level row needs only the
    // character data. A row whose type is still NONE matches neither flag and stays hidden.
    const bool isGrades = m_argType == UnitCollectionType::EVOLVE && HalvekCharHero::IsExist(argCharID);
    object().SetActive(character && (isLevels || isGrades));
    // This reads back the flag set just above. Leaving here also keeps a null `character` from
    // being dereferenced below.
    if (!object().activeSelf()) return;

    const auto rewards = HalvekUnitReward::GetData(character->rank());
    ShowMilestone(isLevels ? "TXT_UNIT_LV_UP_REWARD_FORMAT" : "TXT_UNIT_EVOLVE_REWARD_FORMAT",
                  rewards ? rewards->GetReward(m_argType) : CurrencyAmount::empty);
}

void UIUnitCollectionItem::ShowMilestone(const char* format, CurrencyAmount reward) {
    const auto record = MissionManager::GetUnitCollectionSave(m_iCharID, m_argType);
    const bool isReady = record && record->isComplete();
    const bool isFinished =
        record && UnitCollectionSave::IsMaxStep(m_iCharID, m_argType, record->rewardGoal());
    // Without a record the row shows the starting goal of its type. With one it shows goalCount,
    // until the last step is reached and rewardGoal is kept on display. A record with rewardGoal
    // 50 and goalCount 100 shows 100, or 50 if 50 is the last step.
    int goal = UnitCollectionSave::GetStartingGoal(m_argType);
    if (record) goal = isFinished ? record->rewardGoal() : record->goalCount();

    TextEx::SetLocalizedTextFormat(m_txtGoal, std::to_string(goal), format);
    ComponentExtensions::SafeSetActive(m_uiRewardItem, !reward.isEmpty());
    if (m_uiRewardItem && !reward.isEmpty()) m_uiRewardItem->SetReward(reward);
    if (m_btnReward) m_btnReward->SetInteractable(isReady);
    GameObjectExtensions::SafeSetActive(m_objIndicator, isReady);
    GameObjectExtensions::SetActiveAll(m_arrObjComplete, isFinished);
}

void UIUnitCollectionItem::OnClickReward() {
    MissionManager::ReqUnitCollectionReward(m_iCharID, m_argType);
}

void UIUnitCollectionItem::OnUnitCollectionChanged(const UnitCollectionSave& save) {
    // The event also reports other records, so both the character and the type must match. The
    // save keeps the character's ID as its missionID.
    if (save.missionID() == m_iCharID && save.type() == m_argType) SetCollectionInfo(m_iCharID);
}

} // namespace halvek
