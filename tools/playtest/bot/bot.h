#pragma once

#include "engine/reflect/enum_names.h"
#include "playtest/bot/chronicle.h"

namespace halvek {

class Hands;
class Player;

/// How far a player goes; each does all that the one before does.
enum class BotStyle {
    /// Summons, fills the team and takes every gift, but makes nothing stronger.
    never_upgrades,
    only_merges,
    sensible
};
HALVEK_ENUM(BotStyle, never_upgrades, only_merges, sensible);

/// Plays the game by touch. On each turn it clears the screen, or else does the most urgent chore that is
/// due. It watches no videos and buys nothing in the shop, so a keen player is faster.
class Bot {
public:
    void TakeTurn(Player& player);

    void SetStyle(BotStyle style) { _style = style; }
    Chronicle& chronicle() { return _chronicle; }

private:
    bool DoChore(Hands& hands);
    bool WantsToReturn() const;

    BotStyle _style = BotStyle::sensible;
    Chronicle _chronicle;
    /// In seconds of play, by the chore's place in the routine.
    std::vector<double> _dueTimes;
};

} // namespace halvek
