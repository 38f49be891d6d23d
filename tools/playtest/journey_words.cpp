#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/meta/rune/rune_manager.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

int RuneLevelSum() {
    int levels = 0;
    for (const auto& [id, record] : RuneManager::runeRecords()) levels += record->level();
    return levels;
}

} // namespace

void AddJourneyWords(Vocabulary& words) {
    const auto watch = [&words](const char* name, auto read) {
        words.watched[name] = [read] { return UserManager::isLoadCompleted() ? Json(read()) : Json(); };
    };
    watch("jump_tickets", [] { return JumpManager::jumpTicket().Value(); });
    watch("explore_tickets", [] { return ExploreManager::exploreTicketCount().Value(); });
    watch("dungeon_keys", [] { return DungeonManager::dungeonKey().Value(); });
    watch("dungeon_drops", [] { return DungeonManager::dungeonDrops().size(); });
    watch("in_dungeon", [] { return int{GameScene::currentMode() == GameScene::MODE::DUNGEON}; });
    watch("attack_scrolls", [] { return RuneManager::scrollAttack().Value(); });
    watch("neutral_coins", [] { return UserManager::GetMoney(CURRENCY::COIN_NEUTRAL); });
    watch("rune_levels", &RuneLevelSum);
}

} // namespace halvek
