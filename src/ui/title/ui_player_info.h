#pragma once

#include "foundation/events/subscriptions.h"
#include "game/data/types/character_element.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;
class StageElement;
class UICurrency;

/// The player's level, the next level reward, and the top stage and leaderboard rank of each element.
class UIPlayerInfo : public UIPopupGlobal<UIPlayerInfo> {
public:
    struct UIElementRecord {
        static void Describe(Fields<UIElementRecord>& fields);

        void SetRecord(int argRecord) const;

        /// Shows nothing for a player who is not ranked.
        void SetRank(int argRank) const;

        std::string m_szFormat = "속성 지역 : Stage {0}";
        Ref<Label> m_txtRecord;
        Ref<Label> m_txtRank;
    };

    static void Describe(Fields<UIPlayerInfo>& fields);

    /// Also asks the leaderboards for fresh ranks.
    using UIPopupGlobal::Open;
    void Open(EventEx::On<> onClose) override;

    void OnClickReward();

    /// Null for a value that is no element.
    const UIElementRecord* GetElementRecord(CharacterElement argElement) const;

private:
    void OnStart() override;
    void OnDestroy() override;

    void OnPlayerLevel(int level);
    void OnRewardLevel(int level);
    void OnTopStage(StageElement& line);
    void OnLoadComplete();
    void ShowReward();
    void FollowRank(StageElement& line);

    Ref<Label> m_txtPlayerLevel;
    std::string m_szLevelFormat = "LV 0";
    Ref<Label> m_txtDescription;
    std::string m_szDescriptionFormat = "다음 레벨 : Stage {0} 돌파";
    Ref<Label> m_txtNextReward;
    std::string m_szNextRewardFormat = "Level {0} 보상";
    Ref<UICurrency> m_uiReward;

    /// Holds the claim button. Nothing else checks that the reward's level has been reached.
    Ref<Object> m_objRewardReady;

    /// In the order of the elements.
    std::vector<UIElementRecord> m_uiRecords;
    UIElementRecord m_uiTotalRecord;

    int m_iPlayerLevel = 0;
    int m_iNextRewardLevel = 0;
    Subscriptions _subscriptions;
};

} // namespace halvek
