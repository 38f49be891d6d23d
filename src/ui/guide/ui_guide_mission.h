#pragma once

#include "foundation/events/subscriptions.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class GuideMissionSave;
class Label;
struct HalvekGuideMission;

/// The guide's panel on the battle screen: the first step not yet claimed, and a hint that shows for a while
/// after each change. The pointers on the other screens follow its events. It closes when the guide is done.
class UIGuideMission : public UIPopupGlobal<UIGuideMission> {
public:
    /// Once, when the first mission has been chosen.
    static inline EventEx::Type<Ref<UIGuideMission>> onGuideInitialized;
    /// `questCompleted` changed.
    static inline EventEx::Type<Ref<UIGuideMission>> onGuideComplete;
    /// `isPlayDetailGuide` changed.
    static inline EventEx::Type<Ref<UIGuideMission>> onGuideDetail;

    static void Describe(Fields<UIGuideMission>& fields);

    static bool isInitialized() { return s_isInitialized; }
    static int questID() { return s_iQuestID; }
    /// The text id of the mission's name, by which pointers know it.
    static const std::string& questName() { return s_szQuestName; }
    /// Shows the hint until something re-times it, or else for its usual time.
    static void HoldDetail(bool argHold);

    bool questCompleted() const { return m_bComplete; }
    bool isPlayDetailGuide() const { return m_bShowDetail; }

    /// True when the hint was hidden. The time is the game clock's.
    bool ShowDetail();
    bool ShowDetail(double fHideTime);
    void HideDetail();
    void ToggleDetail();

    void OnClickReward();
    void OnClickDetail() { ToggleDetail(); }

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void OnStartGame();
    void OnProfileLoaded();
    void NextGuideMission();
    void SetMission(const GuideMissionSave* argMissionSave);
    void SetData(const HalvekGuideMission* argMissionData);
    void OnChangedGuideMission(const GuideMissionSave& argMissionSave);

    static inline bool s_isInitialized = false;
    static inline int s_iQuestID = 0;
    static inline std::string s_szQuestName;

    Ref<Object> m_objDescription;
    Ref<Label> m_txtName;
    Ref<Label> m_txtDesc;
    Ref<Object> m_objComplete;
    bool m_bComplete = false;
    float m_fDetailDuration = 3.0f;
    double m_fHideDetailTime = 0.0;
    bool m_bShowDetail = false;
    Subscriptions _subscriptions;
};

} // namespace halvek
