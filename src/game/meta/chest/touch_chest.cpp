/*
 * Makes a chest ready once enough time has passed since the last opening, and pays its reward when
 * it is opened. A processor started with the game polls the clock, sets the ready flag and raises
 * the event; opening clears the flag and restarts the wait.
 */
#include "game/meta/chest/touch_chest.h"

#include "framework/cloud/cloud_value_date_time.h"
#include "framework/core/interval_processor.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/reward_setting.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {

struct TouchChest::State {
    CloudValueDateTime s_dateLastOpen{"CLOUD_DATE_LAST_CHEST_OPEN", ConflictRule::Latest, {}, {}};
    // Not saved: after a restart the poll works it out again from the saved opening time.
    ObEncBool s_bReadyChest;
};

constinit ManagerState<TouchChest::State> TouchChest::state{"the chest is used before SavedValues::Create"};

void TouchChest::CreateSavedValues() {
    state.Create();
}

ObEncBool& TouchChest::isReadyChest() {
    return state().s_bReadyChest;
}

bool TouchChest::ReqOpenChest() {
    if (!isReadyChest().Value()) return false;
    // Time and flag change before the payout, so a listener that asks to open again is refused.
    state().s_dateLastOpen.SetValue(TimeManager::Now());
    isReadyChest().SetValue(false);

    const CurrencyAmount reward = RewardSetting::touchChest().PickReward(UserManager::curStageNo().Value());
    UserManager::AddMoney(reward, "보물상자");
    onOpened.Call(reward);
    return true;
}

void TouchChest::UpdateChestGen() {
    if (isReadyChest().Value()) return;
    const TimeSpan elapsed = TimeManager::Now() - state().s_dateLastOpen.value();
    // The wait must be exceeded, not just reached: with an interval of 60, an elapsed 60 seconds
    // still returns.
    if (elapsed.TotalSeconds() <= RewardSetting::touchChest().genInterval()) return;
    isReadyChest().SetValue(true);
    onReady.Call();
}

void TouchChest::OnStart() {
    GameScene::onStartGame.Add({this, &TouchChest::OnStartGame});
    if (GameScene::isInitialized()) OnStartGame();
}

void TouchChest::OnDestroy() {
    GameScene::onStartGame.Delete({this, &TouchChest::OnStartGame});
}

void TouchChest::OnStartGame() {
    constexpr float kPollSeconds = 1.0f;
    // `OnStartGame` can be reached both from the event and directly from `OnStart`; the check
    // keeps it to one processor.
    if (!m_updater) m_updater = IntervalProcessor::CreateProcessor(object(), kPollSeconds, {&UpdateChestGen});
}

} // namespace halvek
