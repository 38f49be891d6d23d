/*
 * Turns the bot's style, the chronicle's figures and a fixed list of chores into one thing to do
 * per turn. TakeTurn clears the screen first, then returns if the run is stuck, then lets DoChore
 * walk the routine, and idles when nothing could be done. The chronicle must be watching before
 * the first chore, since its clock decides what is due.
 */
#include "playtest/bot/bot.h"

#include "playtest/bot/chores.h"
#include "playtest/bot/guide_step.h"
#include "playtest/bot/hands.h"
#include "playtest/player.h"

namespace halvek {
namespace {

constexpr double kIdleSeconds = 1.0;

/// Defeats since the last new record after which the bot counts itself stuck.
constexpr int kDefeatsWhenStuck = 2;

struct Chore {
    bool (*run)(Hands&);
    /// Seconds between two tries.
    double interval;
    BotStyle leastStyle;
};

/// The most urgent first. Merging and summoning never run out, so they fill the time between the others.
constexpr Chore kRoutine[] = {
    {&Chores::FollowGuide, 2, BotStyle::never_upgrades},
    {&Chores::OpenChest, 5, BotStyle::never_upgrades},
    {&Chores::Jump, 5, BotStyle::sensible},
    {&Chores::MergeMembers, 5, BotStyle::only_merges},
    {&Chores::FieldTheBest, 0, BotStyle::never_upgrades},
    {&Chores::ImproveHeroes, 30, BotStyle::sensible},
    {&Chores::RaiseRunes, 60, BotStyle::sensible},
    {&Chores::LevelUp, 30, BotStyle::sensible},
    {&Chores::Research, 60, BotStyle::sensible},
    {&Chores::SpeedUpSummons, 60, BotStyle::sensible},
    {&Chores::ClaimPlayerLevel, 60, BotStyle::never_upgrades},
    {&Chores::ClaimMail, 120, BotStyle::never_upgrades},
    {&Chores::ClaimAttendance, 120, BotStyle::never_upgrades},
    {&Chores::ClaimMissions, 120, BotStyle::never_upgrades},
    {&Chores::ClaimAchievements, 120, BotStyle::never_upgrades},
    {&Chores::Explore, 10, BotStyle::sensible},
    {&Chores::EnterDungeon, 120, BotStyle::sensible},
    {&Chores::Merge, 0, BotStyle::only_merges},
    {&Chores::Summon, 0, BotStyle::never_upgrades},
};

} // namespace

void Bot::TakeTurn(Player& player) {
    _chronicle.Watch(player);
    Hands hands(player);
    if (hands.ClearTheWay() || (WantsToReturn() && Chores::Return(hands)) || DoChore(hands)) return;
    player.Wait(kIdleSeconds);
}

bool Bot::DoChore(Hands& hands) {
    // New entries start at 0, so no chore has to wait on the first turn.
    _dueTimes.resize(std::size(kRoutine));
    for (std::size_t i = 0; i < std::size(kRoutine); ++i) {
        const Chore& chore = kRoutine[i];
        // Styles compare by their order in BotStyle, so only_merges passes over the chores marked
        // sensible.
        if (_style < chore.leastStyle || _chronicle.seconds() < _dueTimes[i]) continue;
        // Set before the try, so a chore that finds nothing to do waits as well: OpenChest tried
        // at 100 s comes up again at 105 s. An interval of 0 leaves a chore due on each turn.
        _dueTimes[i] = _chronicle.seconds() + chore.interval;
        // The first chore that touched something ends the turn, so the next turn starts again from
        // the most urgent.
        if (chore.run(hands)) return true;
    }
    return false;
}

bool Bot::WantsToReturn() const {
    return _style == BotStyle::sensible &&
           (_chronicle.defeatsAtTheWall() >= kDefeatsWhenStuck || GuideAsksFor(QUEST_TYPE::RETURN_STAGE));
}

} // namespace halvek
