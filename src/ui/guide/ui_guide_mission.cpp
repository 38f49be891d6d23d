/*
 * Follows the guide missions one at a time, from the first that is not yet rewarded, and tells the
 * pointers when the hint or the completion changes. A save change leads through
 * OnChangedGuideMission to the texts, the completion flag and ShowDetail, while a rewarded mission
 * leads to NextGuideMission instead. The mission's id and name are static, so pointers read them
 * without holding the panel. They must be set before an event goes out, because listeners compare
 * the name inside their handlers.
 */
#include "ui/guide/ui_guide_mission.h"

#include "engine/core/format.h"
#include "engine/time/time.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

void UIGuideMission::Describe(Fields<UIGuideMission>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objDescription, m_txtName, m_txtDesc, m_objComplete, m_fDetailDuration);
    HALVEK_ACTIONS(fields, OnClickReward, OnClickDetail);
}

void UIGuideMission::OnStart() {
    _subscriptions.Add(GuideMissionSave::onChanged, {this, &UIGuideMission::OnChangedGuideMission});
    _subscriptions.Add(GameScene::onStartGame, {this, &UIGuideMission::OnStartGame});
    _subscriptions.Add(UserManager::onLoadComplete, {this, &UIGuideMission::OnProfileLoaded});
    // Covers a panel that starts after the game was initialized and so cannot count on the start
    // event.
    if (GameScene::isInitialized()) OnStartGame();
}

void UIGuideMission::OnDestroy() {
    UIPopupGlobal::OnDestroy();
    _subscriptions.Clear();
    // These statics outlive the panel, so they are reset here. Otherwise a later panel would skip
    // onGuideInitialized and pointers would match a stale name.
    s_isInitialized = false;
    s_iQuestID = 0;
    s_szQuestName.clear();
}

void UIGuideMission::Update() {
    // The hint of a completed mission is not timed out.
    if (m_bShowDetail && !m_bComplete && Time::time() > m_fHideDetailTime) HideDetail();
}

void UIGuideMission::OnStartGame() {
    NextGuideMission();
    // The mission is chosen first, so that listeners find its name in place. The exchange lets the
    // event through once in a panel's life, even if the game starts again.
    if (!std::exchange(s_isInitialized, true)) onGuideInitialized.Call(this);
}

void UIGuideMission::OnProfileLoaded() {
    // A restored game may be at any step. Hiding the hint first puts the old step's pointers away.
    if (!s_isInitialized) return;
    HideDetail();
    // The panel may have closed itself when the earlier profile had no mission left.
    Open();
    NextGuideMission();
}

// Ids are tried upwards from 1 until one is not rewarded or has no record: with 1 and 2 rewarded,
// 3 is taken. A missing record reaches SetMission as null and closes the panel.
void UIGuideMission::NextGuideMission() {
    std::shared_ptr<GuideMissionSave> record;
    int id = 0;
    do {
        record = MissionManager::GetGuideMissionSave(++id, true);
    } while (record && record->state() == MissionState::REWARDED);
    SetMission(record.get());
}

void UIGuideMission::SetMission(const GuideMissionSave* argMissionSave) {
    if (!argMissionSave) {
        // Without a name no pointer takes itself to be wanted.
        s_szQuestName.clear();
        return Close();
    }
    // The id has to be set before OnChangedGuideMission runs, since that ignores every other id.
    s_iQuestID = argMissionSave->missionID();
    SetData(HalvekGuideMission::GetData(s_iQuestID).get());
    OnChangedGuideMission(*argMissionSave);
}

void UIGuideMission::SetData(const HalvekGuideMission* argMissionData) {
    s_szQuestName = argMissionData ? argMissionData->questName() : std::string();
    if (argMissionData) TextEx::SetLocalizedText(m_txtDesc, argMissionData->questDesc());
}

void UIGuideMission::OnChangedGuideMission(const GuideMissionSave& argMissionSave) {
    if (argMissionSave.missionID() != s_iQuestID) return;
    if (argMissionSave.state() == MissionState::REWARDED) return NextGuideMission();

    const std::string progress =
        Format("({0}/{1})", argMissionSave.goalProgress(), argMissionSave.goalCount());
    // The progress becomes part of the format, so 3 of 10 gives "{0} (3/10)", with the name's text
    // id passed as the argument.
    TextEx::SetLocalizedTextFormat(m_txtName, s_szQuestName, "{0} " + progress);
    // Moving from a completed mission to an unfinished one counts as a change too. That event
    // opens the new mission's pointers when the hint is already showing, a case in which
    // ShowDetail raises nothing.
    if (m_bComplete != argMissionSave.isComplete()) {
        m_bComplete = !m_bComplete;
        onGuideComplete.Call(this);
    }
    GameObjectExtensions::SafeSetActive(m_objComplete, m_bComplete);
    ShowDetail();
}

void UIGuideMission::HoldDetail(bool argHold) {
    if (!instance) return;
    if (argHold) {
        // The game clock does not reach this value, so Update leaves the hint up until another
        // call sets a new time.
        instance->ShowDetail(std::numeric_limits<float>::max());
    } else {
        instance->ShowDetail();
    }
}

bool UIGuideMission::ShowDetail() {
    return ShowDetail(Time::time() + m_fDetailDuration);
}

// A call while the hint is showing only moves its end, without an event: at time 12 with a
// duration of 3 it now ends at 15.
bool UIGuideMission::ShowDetail(double fHideTime) {
    m_fHideDetailTime = fHideTime;
    GameObjectExtensions::SafeSetActive(m_objDescription, true);
    // Set before the event, since the pointers that it opens ask for the hint again.
    if (std::exchange(m_bShowDetail, true)) return false;
    onGuideDetail.Call(this);
    return true;
}

void UIGuideMission::HideDetail() {
    m_fHideDetailTime = 0.0;
    GameObjectExtensions::SafeSetActive(m_objDescription, false);
    // Hiding a hidden hint raises no event.
    if (std::exchange(m_bShowDetail, false)) onGuideDetail.Call(this);
}

void UIGuideMission::ToggleDetail() {
    if (m_bShowDetail) {
        HideDetail();
    } else {
        ShowDetail();
    }
}

void UIGuideMission::OnClickReward() {
    MissionManager::RequestGuideMissionReward(s_iQuestID);
}

} // namespace halvek
