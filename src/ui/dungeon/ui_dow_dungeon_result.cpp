/*
 * Runs one dungeon popup in two modes that share the popup, its item list and a single item maker.
 * OpenArg picks the mode: giving up lists the current drops, while a finished run shows the wave
 * reached. OnCreate ties the popup to the static GameScene events, so the end of a run reaches
 * OnFinishDungeon, which opens the popup itself. With a betting above 1 a routine then replaces
 * the plain list with the multiplied one.
 */
#include "ui/dungeon/ui_dow_dungeon_result.h"

#include "engine/core/format.h"
#include "framework/core/child_maker.h"
#include "game/battle/game_controller.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/waves/wave_manager.h"
#include "ui/common/optional_widgets.h"
#include "ui/reward/ui_reward_item.h"

namespace halvek {
namespace {

constexpr float kPlainRewardSeconds = 0.8f;
constexpr float kSecondsPerReward = 0.2f;

int WaveReached() {
    const Ref<GameController> controller =
        GameScene::instance() ? GameScene::instance()->Controller() : nullptr;
    if (!controller) return 0;
    const WaveManager& waves = controller->WaveManager();
    // The index counts from 0. Index 4 of 10 gives wave 5, and an index of 10 past the last wave
    // still gives 10.
    return std::min(waves.CurrentWaveIndex() + 1, waves.TotalWaveCount());
}

} // namespace

void UIDowDungeonResult::Describe(Fields<UIDowDungeonResult>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_objResult, m_objGiveup, m_txtWaveNo, m_objItemRoot, m_prefabItem, m_objBetting,
                  m_txtBetting);
    HALVEK_ACTIONS(fields, OnClickGiveUp);
}

void UIDowDungeonResult::OpenArg(bool giveUp, EventEx::On<> onClose) {
    if (giveUp && GameController::CheckResultState(true)) return;

    // Ends a betting routine left from an earlier opening, which would otherwise clear and refill
    // the new list.
    StopAllRoutines();
    Open(std::move(onClose));
    Show::If(m_objGiveup, giveUp);
    Show::If(m_objResult, !giveUp);
    Show::If(m_objBetting, false);
    if (giveUp) {
        ListRewards(DungeonManager::dungeonDrops());
    } else {
        Show::Text(m_txtWaveNo, std::to_string(WaveReached()));
    }
}

void UIDowDungeonResult::OnClickGiveUp() {
    GameScene::ReqGiveUpDungeon();
}

void UIDowDungeonResult::ListRewards(const std::vector<CurrencyAmount>& rewards) {
    if (m_makerItem) m_makerItem->ClearChildren();
    for (const CurrencyAmount reward : rewards) AddReward(reward);
}

void UIDowDungeonResult::OnCreate() {
    UIPopupGlobalArg::OnCreate();
    CloseSilently();
    m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
    GameScene::onFinishDungeon.Add({this, &UIDowDungeonResult::OnFinishDungeon});
    GameScene::onGiveupDungeon.Add({this, &UIDowDungeonResult::Close});
}

void UIDowDungeonResult::OnDestroy() {
    UIPopupGlobalArg::OnDestroy();
    GameScene::onFinishDungeon.Delete({this, &UIDowDungeonResult::OnFinishDungeon});
    GameScene::onGiveupDungeon.Delete({this, &UIDowDungeonResult::Close});
}

void UIDowDungeonResult::OnFinishDungeon(const std::vector<CurrencyAmount>& rewards, int betting) {
    OpenArg(false, {});
    // OpenArg fills the list only when giving up, so the finished run does it here.
    ListRewards(rewards);
    if (betting <= 1) return;

    // Must come after OpenArg, which stops all routines and hides the betting object.
    StartRoutine(CoApplyBetting(rewards, betting));
    Show::Text(m_txtBetting, Format("x{0}", betting));
    Show::If(m_objBetting, true);
}

// Takes the rewards by value because the routine outlives the event that passed them. With betting
// 3, a drop of 100 shows plain for 0.8 seconds, then returns 0.2 seconds later as 300.
Routine UIDowDungeonResult::CoApplyBetting(std::vector<CurrencyAmount> rewards, int betting) {
    co_yield WaitRealSeconds(kPlainRewardSeconds);
    ListRewards({});
    for (const CurrencyAmount reward : rewards) {
        co_yield WaitRealSeconds(kSecondsPerReward);
        AddReward({reward.type(), reward.amount() * betting});
    }
}

void UIDowDungeonResult::AddReward(CurrencyAmount reward) const {
    if (m_makerItem) m_makerItem->CreateChild<UIRewardItem>()->SetReward(reward);
}

} // namespace halvek
