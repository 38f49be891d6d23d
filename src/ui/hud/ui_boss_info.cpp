/*
 * Shows a boss's name and health from its spawn, reading the health anew at each Update.
 * OnBossSpawned takes the boss through InitMonster, opens the panel and fills the slider at once.
 * The start of a stage forgets the boss and closes the panel.
 */
#include "ui/hud/ui_boss_info.h"

#include "engine/widgets/label.h"
#include "engine/widgets/slider.h"
#include "framework/localization/text_ex.h"
#include "game/data/tables/halvek_monster.h"
#include "game/monster/game_monster.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {

void UIBossInfo::Describe(Fields<UIBossInfo>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtBossName, m_sliderBossHp);
}

void UIBossInfo::OnStart() {
    WaveManager::onBossSpawned.Add({this, &UIBossInfo::OnBossSpawned});
    GameScene::onStartStage.Add({this, &UIBossInfo::OnStartStage});
    CloseSilently();
}

void UIBossInfo::OnDestroy() {
    UIPopupBase::OnDestroy();
    WaveManager::onBossSpawned.Delete({this, &UIBossInfo::OnBossSpawned});
    GameScene::onStartStage.Delete({this, &UIBossInfo::OnStartStage});
}

void UIBossInfo::OnBossSpawned(const Ref<GameMonster>& argBoss, bool) {
    if (!InitMonster(argBoss)) return;
    Open();
    UpdateMonster();
}

void UIBossInfo::OnStartStage() {
    // Were the old reference kept, InitMonster would turn the same monster object away if it
    // spawned again.
    m_boss = nullptr;
    Close();
}

bool UIBossInfo::InitMonster(const Ref<GameMonster>& boss) {
    // A repeated spawn event for the boss on show changes nothing. A null boss drops the current
    // one without opening the panel.
    if (boss == m_boss) return false;
    m_boss = boss;
    if (!boss) return false;
    const std::shared_ptr<HalvekMonster>& row = boss->halvekCharacter();
    TextEx::SetLocalizedText(m_txtBossName, row ? row->charName() : "");
    return true;
}

void UIBossInfo::UpdateMonster() {
    if (!m_boss) return;
    if (m_sliderBossHp) {
        // Both values lose their fraction, so a health of 99.7 shows as 99.
        m_sliderBossHp->SetRange(0.0f, static_cast<float>(static_cast<int>(m_boss->MaxHp)));
        m_sliderBossHp->SetValue(static_cast<float>(static_cast<int>(m_boss->Hp)));
    }
    // Let go only after the slider is written, so that the bar keeps the dead boss's last health.
    if (m_boss->IsDead()) m_boss = nullptr;
}

} // namespace halvek
