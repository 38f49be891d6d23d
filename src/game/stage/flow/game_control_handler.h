#pragma once

#include "engine/routines/routine.h"
#include "game/battle/game_control_listener.h"

namespace halvek {

class GameScene;

/// The play scene's ear on the battle. It shows what happens to the tank and the background, and hands the
/// scene the two natural ends of a stage. The other notifications have nothing to show.
class GameControlHandler : public GameControlListener {
public:
    explicit GameControlHandler(GameScene& scene) : _scene(scene) {}

    /// 0, 1 or 2, by the share of the tank's hit points that a hit takes.
    static int DamageLevel(int damage, float maxHp);

    void OnCoreHit(Ref<Transform> source, float maxHp, Ref<BulletBase> bulletSource, Vector3 offset,
                   int damage, std::optional<int> finalDamage) override;
    void OnCoreHeal(int amount, std::optional<float> duration) override;
    void OnCoreHpChanged(int index, int maxHp, int hp) override;
    void OnCoreDestroyed() override;
    void OnShowWaveSkipSplash(float duration) override;
    void OnBossSpawned(Ref<GameMonster> monster, bool lastWave) override;
    void OnWaveStart(int wave, const std::string& backgroundImage, CharacterElement element, int total,
                     float scrollDuration, bool skipWave) override;
    void OnStageClear() override;
    void OnBackgroundScrollScaleChanged(float scale) override;

private:
    Routine ProcessWaveSkipSplash(float duration);
    Routine ProcessBossCutScene();

    GameScene& _scene;
};

} // namespace halvek
