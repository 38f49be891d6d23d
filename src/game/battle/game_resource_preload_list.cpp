/*
 * Loads the preload lists from JSON into one shared static object, which the getters read through
 * `value()`.
 */
#include "game/battle/game_resource_preload_list.h"

#include "foundation/data/json_asset_helper.h"

namespace halvek {

void GameResourcePreloadList::Describe(Fields<GameResourcePreloadList>& fields) {
    HALVEK_FIELDS(fields, preloadObjectList, preloadParticleList, preloadMonsterParticleList);
}

const GameResourcePreloadList& GameResourcePreloadList::value() {
    static const GameResourcePreloadList empty;
    return s_settings || LoadGameSettings("GameResourcePreloadList") ? *s_settings : empty;
}

// Replaces the current lists even when loading fails, so references taken from `value()` earlier
// may dangle.
bool GameResourcePreloadList::LoadGameSettings(const std::string& path) {
    s_settings = JsonAssetHelper::LoadFromJson<GameResourcePreloadList>(path);
    return s_settings != nullptr;
}

} // namespace halvek
