#pragma once

#include "ui/framework/ui_popup_base.h"

namespace halvek {

class GameMonster;
class Label;
class Slider;

/// The name and health of the latest boss. It stays until the next stage starts.
class UIBossInfo : public UIPopupBase {
public:
    static void Describe(Fields<UIBossInfo>& fields);

protected:
    void OnStart() override;
    void Update() override { UpdateMonster(); }
    void OnDestroy() override;

private:
    void OnBossSpawned(const Ref<GameMonster>& argBoss, bool argLastWave);
    void OnStartStage();
    /// Whether it is a boss other than the one shown.
    bool InitMonster(const Ref<GameMonster>& boss);
    void UpdateMonster();

    Ref<Label> m_txtBossName;
    Ref<Slider> m_sliderBossHp;
    Ref<GameMonster> m_boss;
};

} // namespace halvek
