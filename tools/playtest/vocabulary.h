#pragma once

#include "engine/core/ordered_map.h"
#include "engine/reflect/json.h"

#include <functional>

namespace halvek {

class Player;

/// What scripts can know about the game and do to it behind the screen. Each area of the game adds its own
/// words in a file of its own, called from `MakeVocabulary`.
struct Vocabulary {
    /// Read by `expect` and `until`, and printed at the end. Null while there is nothing to read.
    OrderedMap<std::string, std::function<Json()>> watched;

    /// `given NAME VALUE`, applied to the running game.
    OrderedMap<std::string, std::function<void(const std::string& value)>> givens;

    /// One move of a sensible player, from whatever screen is up. `bot` calls it until its time is over.
    std::function<void(Player&)> bot;
    /// One move of a player who does only what the guide points at.
    std::function<void(Player&)> followGuide;

    /// Adds a watched value that is null until the profile has loaded.
    void WatchProfile(const std::string& name, std::function<Json()> read);
};

Vocabulary MakeVocabulary();

void AddProfileWords(Vocabulary& words);
void AddBattleWords(Vocabulary& words);
void AddMonsterWords(Vocabulary& words);
void AddBotWords(Vocabulary& words);
void AddJourneyWords(Vocabulary& words);
void AddMissionWords(Vocabulary& words);
void AddUpgradeWords(Vocabulary& words);
void AddStageWords(Vocabulary& words);

} // namespace halvek
