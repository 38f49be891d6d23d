/*
 * Acts on pickups across the whole field. The two gather calls walk the active drops of one type
 * and send them to the nearest character, and differ only in the type they match and the speed.
 * The boss routine runs over time: it turns enemy bullets to coins, waits a fixed step, spreads
 * the boss's coins over the looting time and ends with a burst. It reads the boss's transform up
 * to that burst, so the boss's object has to exist until then.
 */
#include "game/stage/pickups/item_drop_procedure.h"

#include "foundation/util/common_util.h"
#include "framework/fx/particle_util.h"
#include "framework/fx/spawn_pool_util.h"
#include "framework/sound/sound_manager.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/game_controller.h"
#include "game/data/settings/g.h"
#include "game/monster/game_monster.h"
#include "game/stage/pickups/loot_item_drop.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek::ItemDropProcedure {
namespace {

constexpr float kGatherLootSpeed = 2.0f;
constexpr float kGatherAllSpeed = 4.0f;
constexpr float kBossCoinSpeed = 2.5f;
/// The end of the looting time is left for the last coins to arrive.
constexpr float kLootingTail = 1.0f;
constexpr float kExplosionSeconds = 0.5f;

template <class Kind>
void GatherAllItemInternal(float speed) {
    for (const Ref<Kind>& drop : SpawnPoolUtil::GetActiveObjects<Kind>(SpawnPoolUtil::kInGameObject)) {
        drop->FlyToNearestCharacter(speed);
    }
}

void ShowAtBoss(const std::string& effect, const Transform& boss) {
    ParticleUtil::Spawn(ParticleCategory::Monster, effect, boss.position(), Quaternion(), RenderLayer::Near,
                        true);
}

void TurnEnemyBulletsToGold(GameController& controller, std::int64_t gold) {
    // Walks a copy, so that despawning bullets on the way cannot disturb the list being walked.
    for (const Ref<BulletBase>& bullet : CopyOf(controller.WaveManager().GetSpawnedBullets())) {
        if (!bullet || !bullet->Collision() || bullet->Collision()->Layer() != CollisionLayer::Enemy)
            continue;
        const Vector3 position = bullet->transform().position();
        // A bullet at depth zero or behind it gives no coin and is left to go on.
        if (position.z <= 0.0f) continue;

        GoldItemDrop::Spawn(controller, gold, position, false, kBossCoinSpeed);
        bullet->OnHitEvent(true);
        bullet->Despawn(false);
    }
}

Vector3 RandomBossDropOffset() {
    const GameSettings& settings = G::GameSettings();
    const std::vector<Vector3>& range = settings.BossDropOffsetRange;
    // Both ends of the range are needed for a draw. With fewer than two entries the fixed offset
    // is used alone.
    return settings.BossDropOffset +
           (range.size() < 2 ? Vector3(0.0f) : CommonUtil::RandomVector3Range(range[0], range[1]));
}

} // namespace

void GatherAllLootItem(GameController&) {
    GatherAllItemInternal<LootItemDrop>(kGatherLootSpeed);
}

void GatherAllItem(GameController&) {
    GatherAllItemInternal<ItemDrop>(kGatherAllSpeed);
}

Routine ProcessBossDrop(Ref<GameMonster> gm, std::int64_t argNormalGold, std::int64_t argBossGold) {
    const Ref<GameController> controller = gm->Controller();
    const Ref<Transform> boss = gm->transform();
    // Held by shared pointer, so the row stays valid through the waits below.
    const std::shared_ptr<const Monster> row = gm->Descriptor;

    ShowAtBoss("Monster_Boss_Die", *boss);
    SoundManager::ReqPlayEffectGroup("Boss_Exp");
    TurnEnemyBulletsToGold(*controller, argNormalGold);
    co_yield NextFixedStep;

    const bool hasLastWords = !row->DieComment.empty();
    if (hasLastWords) {
        controller->OnBalloonEnable(row->DieComment, row->DieBalloonType);
        controller->OnBalloonUpdate(boss, Vector3(row->BalloonOffset, 0.0f));
    }

    const int coins = G::GameSettings().BossDropCount;
    // A looting time of 5 s leaves 4 s for the shower. The result is never negative, even for a
    // time shorter than the tail.
    const float showerTime = std::max(0.0f, G::GameSettings().BossLootingTime - kLootingTail);
    for (int i = 0; i < coins; ++i) {
        // Dividing by one more than the count ends the shower early: with 4 s and 7 coins one
        // falls every 0.5 s, the last at 3.5 s. A count of 0 skips the loop, and with it the
        // division below.
        co_yield WaitFixedSeconds(showerTime / static_cast<float>(coins + 1));
        // Whole gold per coin, at least 1: 100 gold over 7 coins makes 14 each. The boss's
        // position is read anew for each coin.
        GoldItemDrop::Spawn(*controller, std::max<std::int64_t>(1, argBossGold / coins),
                            boss->position() + RandomBossDropOffset(), true, kBossCoinSpeed);
    }

    ShowAtBoss("Monster_Boss_Die_Explosion", *boss);
    if (hasLastWords) controller->OnBalloonDisable();
    co_yield WaitFixedSeconds(kExplosionSeconds);
}

} // namespace halvek::ItemDropProcedure
