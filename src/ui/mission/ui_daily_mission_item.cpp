/*
 * Shows one daily mission and follows its save. Initialize writes the name and both rewards, and
 * SetProgress sets everything that depends on the save. The click handlers only send requests with
 * the stored id and touch no widget, so the row changes when DailyMissionSave::onChanged reports
 * the save. Both subscriptions are held in _subscriptions, which OnDestroy clears.
 */
#include "ui/mission/ui_daily_mission_item.h"

#include "engine/core/format.h"
#include "engine/widgets/slider.h"
#include "foundation/util/game_object_extensions.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "ui/common/ui_currency.h"

namespace halvek {

void UIDailyMissionItem::Describe(Fields<UIDailyMissionItem>& fields) {
    HALVEK_FIELDS(fields, m_txtName, m_sliderProgress, m_txtProgress, m_uiBaseRewardMoney, m_objBaseRewarded,
                  m_objBaseReadyReward, m_uiAdRewardMoney, m_objAdRewarded, m_objAdReadyRewarded,
                  m_objSeasonTicket);
    HALVEK_ACTIONS(fields, OnClickReward, OnClickWatchAd);
}

void UIDailyMissionItem::OnCreate() {
    _subscriptions.Add(DailyMissionSave::onChanged, {this, &UIDailyMissionItem::OnDailyMissionChanged});
    _subscriptions.Observe(UserManager::isInSeasonTicket(), {this, &UIDailyMissionItem::OnIsInSeasonTicket},
                           true);
}

void UIDailyMissionItem::Initialize(const std::shared_ptr<HalvekDailyMission>& argMission) {
    // Null leaves the former id and texts in place.
    if (!argMission) return;
    m_iMissionID = argMission->Key;
    TextEx::SetLocalizedText(m_txtName, argMission->questName());
    const auto show = [](const Ref<UICurrency>& widget, CurrencyAmount money) {
        // An empty reward leaves its widget as it is; no zero amount is written.
        if (widget && !money.isEmpty()) widget->SetAmount(money);
    };
    show(m_uiBaseRewardMoney, argMission->rewardMoney());
    show(m_uiAdRewardMoney, argMission->adRewardMoney());
    SetProgress(MissionManager::GetDailyMissionSave(m_iMissionID, false).get());
}

void UIDailyMissionItem::SetProgress(const DailyMissionSave* argSave) {
    // Without a save the text reads "0 / 0"; unlike an achievement row, this one takes no goal
    // from the table.
    const int goal = argSave ? argSave->goalCount() : 0;
    const int progress = argSave ? argSave->goalProgress() : 0;
    if (m_txtProgress) m_txtProgress->SetText(Format("{0} / {1}", progress, goal));
    if (m_sliderProgress) {
        m_sliderProgress->SetMaxValue(static_cast<float>(goal));
        m_sliderProgress->SetValue(static_cast<float>(progress));
    }

    // The state picks what is visible: COMPLETE shows the objects for a claim that is ready,
    // REWARDED those for a claim already made, and other states neither.
    const MissionState state = argSave ? argSave->state() : MissionState::NONE;
    const bool isRewarded = state == MissionState::REWARDED;
    GameObjectExtensions::SetActiveAll(m_objBaseRewarded, isRewarded);
    GameObjectExtensions::SetActiveAll(m_objBaseReadyReward, state == MissionState::COMPLETE);
    GameObjectExtensions::SetActiveAll(m_objAdRewarded, false);
    // The offer follows the base claim and ends once the ad reward is taken. Reading argSave needs
    // no null check: without a save the state is NONE, so isRewarded is false and the right-hand
    // side is not evaluated.
    GameObjectExtensions::SetActiveAll(m_objAdReadyRewarded, isRewarded && !argSave->isAdRewarded());
}

void UIDailyMissionItem::OnClickReward() {
    MissionManager::RequestDailyMissionReward(m_iMissionID);
}

void UIDailyMissionItem::OnClickWatchAd() {
    MissionManager::RequestDailyMissionAdReward(m_iMissionID);
}

void UIDailyMissionItem::OnDailyMissionChanged(const DailyMissionSave& argMissionSave) {
    // Every row hears of every mission's save, so this one keeps to its own id.
    if (argMissionSave.missionID() == m_iMissionID) SetProgress(&argMissionSave);
}

void UIDailyMissionItem::OnIsInSeasonTicket(const ObBool& argIsInSeason) {
    GameObjectExtensions::SafeSetActive(m_objSeasonTicket, argIsInSeason.Value());
}

} // namespace halvek
