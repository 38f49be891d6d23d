/*
 * Connects the stage code to the rest of the game in two independent steps. One passes the stage's
 * scene, feedback and pickup classes to the type registry; the other points two hooks of the game
 * data at stage functions, so that data code can call them without including stage headers.
 */
#include "game/stage/stage_types.h"

#include "game/data/data_hooks.h"
#include "game/stage/feedback/damage_label_manager.h"
#include "game/stage/feedback/damage_meter.h"
#include "game/stage/feedback/dps.h"
#include "game/stage/feedback/game_core_info_accessor.h"
#include "game/stage/feedback/game_hp_bar.h"
#include "game/stage/feedback/halvek_sound_manager.h"
#include "game/stage/flow/game_scene.h"
#include "game/stage/flow/title_scene.h"
#include "game/stage/level/spawn_descriptors.h"
#include "game/stage/pickups/buff_item_drop.h"
#include "game/stage/pickups/loot_item_drop.h"
#include "game/stage/scenery/background_controller.h"

namespace halvek {

void RegisterStageTypes() {
    Types::Register<TitleScene, GameScene, BackgroundController, HalvekSoundManager>();
    Types::Register<DamageLabelManager, DamageMeterManager, Dps, GameCoreInfoAccessor, GameHpBar>();
    Types::Register<GoldItemDrop, CurrencyItemDrop, KeyItemDrop>();
    Types::Register<BuffItemDrop, CoreHealItemDrop, PowerUpItemDrop, PartyPowerUpItemDrop,
                    ElementPowerUpItemDrop, SkillRecoveryItemDrop, ElementSkillRecoveryItemDrop,
                    SkipWaveItemDrop>();
}

void InstallStageHooks() {
    // Both hooks are plain assignments, so a repeated call just sets the same targets again.
    DataHooks::findSpawnGroup = &SpawnGroupDetailDescriptor::GetData;
    DataHooks::isGameStarted = &GameScene::isInitialized;
}

} // namespace halvek
