/*
 * Keeps the battle screen's texts, gauge and fade in step with the stage. OnStart binds each part
 * to the event or observed value that feeds it, and the handlers write straight to the widgets.
 * The one piece of state that passes between them is m_fNextWaveTime, which OnWaveStarted sets and
 * Update reads to move the gauge. Most widgets are checked before use, so a layout may leave them
 * out.
 */
#include "ui/hud/ui_ingame.h"
#include "ui/dungeon/ui_dow_dungeon_result.h"

#include "engine/core/format.h"
#include "engine/widgets/animator.h"
#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "foundation/util/game_object_extensions.h"
#include "foundation/util/number_extensions.h"
#include "framework/core/child_maker.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/dungeon/halvek_dungeon_list.h"
#include "game/meta/offline/offline_manager.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/flow/game_scene_extension_finish.h"
#include "game/stage/level/wave_spawn.h"
#include "game/stage/waves/wave_manager.h"
#include "ui/reward/ui_reward_item.h"
#include "ui/title/ui_player_info.h"

namespace halvek {

namespace {

// Both are states of the one fade animator: the first plays when a stage has stopped, the second
// when the next background is ready.
constexpr const char* kFadeToDark = "UI_Screen_FadeIn";
constexpr const char* kFadeToClear = "UI_Screen_FadeOut";

} // namespace

void UIIngame::Describe(Fields<UIIngame>& fields) {
    HALVEK_FIELDS(fields, m_txtStageNo, m_txtBestStage, m_objRemainCount, m_txtRemainCount, m_objNormal,
                  m_objDungeon, m_txtWaveNo, m_szWaveNoFormat, m_txtDungeonName, m_txtNextWaveRemainTime,
                  m_sliderNextWaveRemainTime, m_prefabDungeonDrops, m_objDungeonDropRoot, m_objLimitTime,
                  m_txtStageRemainSec, m_aniFadeScreen);
    HALVEK_ACTIONS(fields, OnClickPlayerInfo, OnClickScreenSaver, OnClickDungeonGiveup);
}

void UIIngame::OnClickPlayerInfo() {
    // The click handlers only pass the request on, and nothing on this screen changes here.
    UIPlayerInfo::RequestOpen();
}

void UIIngame::OnClickScreenSaver() {
    OfflineManager::SetScreenSave(true);
}

void UIIngame::OnClickDungeonGiveup() {
    UIDowDungeonResult::RequestOpen(true, {});
}

void UIIngame::OnStart() {
    // Without a prefab there is no maker, and OnDungeonDrops then does nothing.
    if (m_prefabDungeonDrops)
        m_makerDungeonDrops =
            ChildMaker::CreateChildMaker(m_objDungeonDropRoot, m_prefabDungeonDrops->object());
    _subscriptions.Add(GameSceneExtension_Finish::onStageStopped, {this, &UIIngame::OnStageStopped});
    _subscriptions.Add(GameScene::onReadyBackground, {this, &UIIngame::OnBackgroundReady});
    _subscriptions.Add(GameScene::onStartStage, {this, &UIIngame::OnStartStage});
    // The two remaining times are observed values rather than plain events, so their handlers
    // receive the value object and read the seconds from it.
    _subscriptions.Observe(GameScene::stageRemainSeconds(), {this, &UIIngame::OnStageRemainTime}, true);
    _subscriptions.Add(WaveManager::onWaveStarted, {this, &UIIngame::OnWaveStarted});
    _subscriptions.Add(WaveManager::onRemainMonsterOnWave, {this, &UIIngame::OnRemainMonsterOnWave});
    _subscriptions.Observe(WaveManager::s_iWaveRemainTime, {this, &UIIngame::OnWaveRemainTime}, true);
    _subscriptions.Add(DungeonManager::onDungeonDrops, {this, &UIIngame::OnDungeonDrops});
}

void UIIngame::Update() {
    // The gauge follows the fractional time each frame and moves smoothly, while the text beside
    // it changes with the whole seconds. Waves without a time leave the gauge alone.
    if (m_fNextWaveTime > 0.0f) SetNextWaveGauge(WaveManager::s_fWaveRemainTime, m_fNextWaveTime);
}

void UIIngame::OnStartStage() {
    const bool inDungeon = GameScene::currentMode() == GameScene::MODE::DUNGEON;
    // Both groups are set at every start, because the mode may have changed since the last stage.
    GameObjectExtensions::SafeSetActive(m_objNormal, !inDungeon);
    GameObjectExtensions::SafeSetActive(m_objDungeon, inDungeon);
    if (inDungeon) {
        const DungeonManager::Dungeon dungeon = DungeonManager::dungeonStage();
        // Without a dungeon the name is blanked, so the previous one does not linger.
        TextEx::SetLocalizedText(m_txtDungeonName, dungeon ? dungeon->dungeonName() : "");
    } else {
        TextEx::SetLocalizedTextFormat(m_txtStageNo, UserManager::curStageNo().ToString(), "Stage {0}");
        TextEx::SetLocalizedTextFormat(m_txtBestStage, std::to_string(UserManager::topStage()),
                                       "Best Stage {0}");
    }
    // The time limit and the monster count exclude each other: a stage with a limit shows its
    // clock, any other shows how many remain.
    GameObjectExtensions::SafeSetActive(m_objLimitTime, GameScene::isLimitTime());
    GameObjectExtensions::SafeSetActive(m_objRemainCount, !GameScene::isLimitTime());
}

void UIIngame::OnStageRemainTime(const ObInt& seconds) {
    if (m_txtStageRemainSec)
        m_txtStageRemainSec->SetText(IntExtensions::RemainSecondsToString(seconds.Value()));
}

void UIIngame::OnStageStopped() {
    if (m_aniFadeScreen) m_aniFadeScreen->Play(kFadeToDark);
}

void UIIngame::OnBackgroundReady() {
    if (m_aniFadeScreen) m_aniFadeScreen->Play(kFadeToClear);
}

void UIIngame::OnWaveStarted(const WaveManager& waves) {
    // The index counts from 0, so the first of 5 waves is passed to the format as 1 and 5.
    if (m_txtWaveNo)
        m_txtWaveNo->SetText(Format(m_szWaveNoFormat, waves.CurrentWaveIndex() + 1, waves.TotalWaveCount()));
    const WaveSpawn* spawn = waves.currentWaveSpawn();
    if (!spawn) return;
    m_fNextWaveTime = spawn->NextWaveTime;
    const bool timed = m_fNextWaveTime > 0.0f;
    // A wave of 30 seconds starts full, at 30 of 30. A wave without a time gets 0 of 1, an empty
    // gauge whose range still has a width.
    SetNextWaveGauge(timed ? m_fNextWaveTime : 0.0f, timed ? m_fNextWaveTime : 1.0f);
}

void UIIngame::OnWaveRemainTime(const ObInt& seconds) {
    // Values below 0 are shown as 0, so the text never counts into negative time.
    if (m_txtNextWaveRemainTime)
        m_txtNextWaveRemainTime->SetText(IntExtensions::RemainSecondsToString(std::max(0, seconds.Value())));
}

void UIIngame::OnRemainMonsterOnWave(int argRemainCount) {
    if (m_txtRemainCount) m_txtRemainCount->SetText(std::to_string(argRemainCount));
}

void UIIngame::OnDungeonDrops(const std::vector<CurrencyAmount>& drops) {
    if (!m_makerDungeonDrops) return;
    // Each event replaces the whole list, so the icons of the previous one go first.
    m_makerDungeonDrops->ClearChildren();
    for (const CurrencyAmount& drop : drops) {
        // Empty amounts are skipped and take up no slot.
        if (!drop.isEmpty()) m_makerDungeonDrops->CreateChild<UIRewardItem>()->SetReward(drop);
    }
}

void UIIngame::SetNextWaveGauge(float argRemain, float argMax) {
    if (!m_sliderNextWaveRemainTime) return;
    // The range goes first, so that the value is set against the new wave's maximum and not the
    // last one's.
    m_sliderNextWaveRemainTime->SetRange(0.0f, argMax);
    m_sliderNextWaveRemainTime->SetValue(argRemain);
}

} // namespace halvek
