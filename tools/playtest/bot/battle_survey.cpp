/*
 * Boils a stage's frames down to the time played, the time with a living boss, the tank's lowest
 * share of health and the nearest point of each other monster. Observe updates these frame by
 * frame, and depth() averages the stored minima when asked.
 */
#include "playtest/bot/battle_survey.h"

#include "game/battle/game_controller.h"
#include "game/battle/game_core.h"
#include "game/monster/game_monster.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {

void BattleSurvey::Observe(double frameSeconds) {
    GameController& battle = *GameScene::instance()->Controller();
    bool isBossAlive = false;
    for (const Ref<GameMonster>& monster : battle.WaveManager().GetSpawnedMonsters()) {
        if (!monster || monster->IsDown()) continue;
        isBossAlive |= monster->IsBoss;
        if (monster->IsBoss) continue;
        const float z = monster->Position().z;
        // Only a smaller z replaces the stored one: a monster pushed back from 40 to 60 still
        // counts as 40, also after it is down.
        if (!_nearestByMonster.contains(monster->InstanceId) || z < _nearestByMonster[monster->InstanceId])
            _nearestByMonster[monster->InstanceId] = z;
    }
    _seconds += frameSeconds;
    if (isBossAlive) _bossSeconds += frameSeconds;

    const double health = battle.Core()->Hp().Value();
    // The running minimum is the upper bound, so the figure can only fall: after 0.4, a rise to
    // 0.9 leaves 0.4.
    _lowestHealth = std::clamp(health / battle.Core()->MaxHp().Value(), 0.0, _lowestHealth);
}

double BattleSurvey::depth() const {
    Average depth;
    for (const auto& [id, z] : _nearestByMonster) depth.Add(z);
    return depth.value();
}

} // namespace halvek
