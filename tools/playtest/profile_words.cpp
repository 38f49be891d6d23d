/*
 * Lets a script read the player's profile and bring it to a wanted state. Most givens name a
 * target, not a change: they work out the difference from the present value and pass it to the
 * game's own methods for adding, clearing or levelling. Units are granted through GrantCharacter,
 * which throws if nothing was added.
 */
#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

int TopSoldierRank() {
    int top = 0;
    for (const auto& [id, unit] : UserManager::units()) {
        // Entries with an amount of 0 are passed over. With no soldiers at all the result is 0.
        if (unit->amount() > 0) top = std::max(top, unit->rank());
    }
    return top;
}

void SetBalance(CURRENCY currency, std::string_view amount) {
    // The difference may be negative: asking for 300 with 1000 in hand adds -700.
    UserManager::AddMoney(currency, ToLong(ParseNumber(amount)) - UserManager::GetMoney(currency));
}

/// "SOUL_STONE:50"
void SetNamedBalance(const std::string& value) {
    const std::size_t colon = value.find(':');
    const auto currency = ParseEnum<CURRENCY>(value.substr(0, colon));
    // Without a colon the whole text is tried as the currency, so the missing amount has to be
    // checked separately.
    if (!currency || colon == std::string::npos) throw std::runtime_error("expected CURRENCY:AMOUNT");
    SetBalance(*currency, value.substr(colon + 1));
}

/// Clears every stage before it, so that the player's level and records are those of one who got there.
void AdvanceToStage(const std::string& value) {
    const int stage = ParseInteger(value);
    // Stages are only ever cleared forwards. Asking for the current stage is allowed and changes
    // nothing.
    if (stage < UserManager::curStageNo().Value())
        throw std::runtime_error("that stage is behind the player");
    while (UserManager::curStageNo().Value() < stage) UserManager::ClearStage({});
}

UserManager::Figure GrantCharacter(int id) {
    const auto added = UserManager::AddUserUnit(UnitAmount{id, 1});
    if (added.empty()) throw std::runtime_error("no such unit");
    return added.front();
}

UserManager::Figure GrantSoldier(const std::string& rank) {
    const auto row = HalvekCharNormal::GetRankData(ParseInteger(rank));
    // A rank without a row asks for unit 0, which leaves it to GrantCharacter to report that
    // nothing was added.
    return GrantCharacter(row ? row->Key : 0);
}

void FillTeam(const std::string& rank) {
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
        // Every slot gets a newly granted soldier, so filling the team also adds to the soldiers
        // owned.
        UserManager::AddTeamMember(UserManager::teamNormal(), slot, GrantSoldier(rank));
    }
}

void RaiseTeamToLevel(const std::string& level) {
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
        const auto unit = UserManager::GetUserUnit(UserManager::teamNormal()->GetMemberCharID(slot));
        // LevelUp takes the number of levels to gain: a unit at 5 asked for 20 gains 15. Slots
        // without a unit are skipped.
        if (unit) unit->LevelUp(ParseInteger(level) - unit->level());
    }
}

} // namespace

void AddProfileWords(Vocabulary& words) {
    // These are read through functions, so a script sees the value at the time it asks.
    words.WatchProfile("stage", [] { return UserManager::curStageNo().Value(); });
    words.WatchProfile("top_stage", &UserManager::topStage);
    words.WatchProfile("player_level", [] { return UserManager::playerLevel().Value(); });
    words.WatchProfile("gold", [] { return UserManager::userGold().Value(); });
    words.WatchProfile("gems", [] { return UserManager::userGem().Value(); });
    words.WatchProfile("research_points", [] { return UserManager::userRPoint().Value(); });
    words.WatchProfile("summon_points", [] { return UnitGenerator::genPoint().Value(); });
    words.WatchProfile("soldiers", &UserManager::unitInstanceCount);
    words.WatchProfile("soldiers.top_rank", &TopSoldierRank);
    words.WatchProfile("heroes", [] { return UserManager::heroes().size(); });
    words.WatchProfile("team", [] { return UserManager::teamNormal()->memberCount(); });

    words.givens["stage"] = &AdvanceToStage;
    words.givens["gold"] = [](const std::string& amount) { SetBalance(CURRENCY::GOLD, amount); };
    words.givens["gems"] = [](const std::string& amount) { SetBalance(CURRENCY::GEM, amount); };
    words.givens["money"] = &SetNamedBalance;
    words.givens["summon_points"] = [](const std::string& count) {
        // Points can only be added here, so the wanted count is turned into a difference, as with
        // the balances.
        UnitGenerator::AddGenPoint(ParseInteger(count) - UnitGenerator::genPoint().Value());
    };
    words.givens["summons_today"] = [](const std::string& count) {
        // Set outright, unlike the summon points above.
        UnitGenerator::summonCountNormal().SetValue(ParseInteger(count));
    };
    words.givens["soldier"] = &GrantSoldier;
    words.givens["hero"] = [](const std::string& id) { GrantCharacter(ParseInteger(id)); };
    words.givens["team"] = &FillTeam;
    words.givens["team_level"] = &RaiseTeamToLevel;
}

} // namespace halvek
