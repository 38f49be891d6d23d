/*
 * Mirrors the player's level, next level reward, top stages and ranks into labels. OnStart
 * subscribes to the profile values and to each element line, and the handlers write straight to
 * the labels even while the popup is closed. Level and claimed reward level arrive separately and
 * meet in ShowReward. Opening the popup requests fresh ranks, which arrive through the rank
 * observers.
 */
#include "ui/title/ui_player_info.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "ui/common/ui_currency.h"

namespace halvek {

void UIPlayerInfo::UIElementRecord::Describe(Fields<UIElementRecord>& fields) {
    HALVEK_FIELDS(fields, m_szFormat, m_txtRecord, m_txtRank);
}

void UIPlayerInfo::UIElementRecord::SetRecord(int argRecord) const {
    TextEx::SetLocalizedTextFormat(m_txtRecord, std::to_string(argRecord), m_szFormat);
}

void UIPlayerInfo::UIElementRecord::SetRank(int argRank) const {
    // Rank 7 shows as "(7)", while zero or a negative rank clears the label.
    if (m_txtRank) m_txtRank->SetText(argRank > 0 ? Format("({0})", argRank) : std::string());
}

void UIPlayerInfo::Describe(Fields<UIPlayerInfo>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtPlayerLevel, m_szLevelFormat, m_txtDescription, m_szDescriptionFormat,
                  m_txtNextReward, m_szNextRewardFormat, m_uiReward, m_objRewardReady, m_uiRecords,
                  m_uiTotalRecord);
    HALVEK_ACTIONS(fields, OnClickReward);
}

void UIPlayerInfo::Open(EventEx::On<> onClose) {
    UIPopupGlobal::Open(std::move(onClose));
    UserManager::RefreshTotalStageRank();
    for (const auto& line : UserManager::GetStageElementEnumerator()) line->RefreshRank();
}

void UIPlayerInfo::OnClickReward() {
    UserManager::ReqPlayerLevelReward(m_iNextRewardLevel);
}

const UIPlayerInfo::UIElementRecord* UIPlayerInfo::GetElementRecord(CharacterElement argElement) const {
    // Element values count from 1 and the records from 0: value 1 gives record 0, and value 0
    // gives -1 and so null. A value beyond the end of the list also gives null, which callers must
    // check.
    const int index = static_cast<int>(argElement) - 1;
    return index >= 0 && index < std::ssize(m_uiRecords) ? &m_uiRecords[index] : nullptr;
}

void UIPlayerInfo::OnStart() {
    const auto showTotal = [this](int stages) { m_uiTotalRecord.SetRecord(stages); };
    const auto showTotalRank = [this](int rank) { m_uiTotalRecord.SetRank(rank); };

    _subscriptions.Observe(UserManager::playerLevel(), {this, &UIPlayerInfo::OnPlayerLevel}, true);
    _subscriptions.Observe(UserManager::playerRewardLevel(), {this, &UIPlayerInfo::OnRewardLevel}, true);
    _subscriptions.Observe(UserManager::totalStageSum(), {this, showTotal}, true);
    _subscriptions.Observe(UserManager::totalStageRank(), {this, showTotalRank}, true);
    for (const auto& line : UserManager::GetStageElementEnumerator()) FollowRank(*line);
    _subscriptions.Add(StageElement::onChanged, {this, &UIPlayerInfo::OnTopStage});
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIPlayerInfo::OnLoadComplete});

    // Loading may have finished before this popup started, in which case the top stages are filled
    // in here instead of by the event.
    if (UserManager::isLoadCompleted()) OnLoadComplete();
    CloseSilently();
}

void UIPlayerInfo::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    _subscriptions.Clear();
}

void UIPlayerInfo::OnPlayerLevel(int level) {
    m_iPlayerLevel = level;
    if (m_txtPlayerLevel) m_txtPlayerLevel->SetText(FormatValue(level, m_szLevelFormat));
    // Names the stage of the following level: at level 4 the text shows the stage number for level
    // 5.
    TextEx::SetLocalizedTextFormat(m_txtDescription, std::to_string(UserManager::GetStageNo(level + 1)),
                                   m_szDescriptionFormat);
    ShowReward();
}

void UIPlayerInfo::OnRewardLevel(int level) {
    // The profile holds the last level whose reward was claimed, so after level 3 the next one
    // offered is 4.
    m_iNextRewardLevel = level + 1;
    ShowReward();
}

void UIPlayerInfo::OnTopStage(StageElement& line) {
    if (const auto* record = GetElementRecord(line.element())) record->SetRecord(line.topStage());
}

// Reads every element's top stage and the total again, so the labels match the profile as loaded.
void UIPlayerInfo::OnLoadComplete() {
    for (const auto& line : UserManager::GetStageElementEnumerator()) OnTopStage(*line);
    m_uiTotalRecord.SetRecord(UserManager::totalStageSum());
}

// Called by both level handlers, since a change in either number can make the reward ready or not.
void UIPlayerInfo::ShowReward() {
    const auto row = HalvekLvReward::GetDataInfinity(m_iNextRewardLevel);
    TextEx::SetLocalizedTextFormat(m_txtNextReward, std::to_string(m_iNextRewardLevel), m_szNextRewardFormat);
    // A level without a reward row shows zero gold instead of keeping the previous amount.
    if (m_uiReward) m_uiReward->SetAmount(row ? row->reward() : CurrencyAmount{CURRENCY::GOLD, 0});
    // With reward 6 next, level 5 hides the claim button and level 6 shows it. A player at level 8
    // still has it after claiming 6, because 7 is then next.
    GameObjectExtensions::SafeSetActive(m_objRewardReady, m_iPlayerLevel >= m_iNextRewardLevel);
}

void UIPlayerInfo::FollowRank(StageElement& line) {
    // The element is copied into the handler, so a later rank change finds its record without
    // needing the line.
    const auto show = [this, element = line.element()](int rank) {
        if (const auto* record = GetElementRecord(element)) record->SetRank(rank);
    };
    _subscriptions.Observe(line.rank(), {this, show}, true);
}

} // namespace halvek
