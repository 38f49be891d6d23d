/*
 * Gives scripts names for the player's tickets, keys, scrolls, coins and rune levels. Each name is
 * registered with a function and not with a value, so nothing is read from the managers here.
 */
#include "game/data/profile/user_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/meta/rune/rune_manager.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

// One number for all runes, so a script notices a level gained without knowing which rune got it.
int RuneLevelSum() {
    int levels = 0;
    for (const auto& [id, record] : RuneManager::runeRecords()) levels += record->level();
    return levels;
}

} // namespace

void AddJourneyWords(Vocabulary& words) {
    words.WatchProfile("jump_tickets", [] { return JumpManager::jumpTicket().Value(); });
    words.WatchProfile("explore_tickets", [] { return ExploreManager::exploreTicketCount().Value(); });
    words.WatchProfile("dungeon_keys", [] { return DungeonManager::dungeonKey().Value(); });
    words.WatchProfile("dungeon_drops", [] { return DungeonManager::dungeonDrops().size(); });
    words.WatchProfile("in_dungeon",
                       [] { return int{GameScene::currentMode() == GameScene::MODE::DUNGEON}; });
    words.WatchProfile("attack_scrolls", [] { return RuneManager::scrollAttack().Value(); });
    words.WatchProfile("neutral_coins", [] { return UserManager::GetMoney(CURRENCY::COIN_NEUTRAL); });
    words.WatchProfile("rune_levels", &RuneLevelSum);
}

} // namespace halvek
