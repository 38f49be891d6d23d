#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

int WholeNumberOf(std::string_view word) {
    return ToInt(ParseNumber(word));
}

int TopSoldierRank() {
    int top = 0;
    for (const auto& [id, unit] : UserManager::units()) {
        if (unit->amount() > 0) top = std::max(top, unit->rank());
    }
    return top;
}

void SetBalance(CURRENCY currency, std::string_view amount) {
    UserManager::AddMoney(currency, ToLong(ParseNumber(amount)) - UserManager::GetMoney(currency));
}

/// "SOUL_STONE:50"
void SetNamedBalance(const std::string& value) {
    const std::size_t colon = value.find(':');
    const auto currency = ParseEnum<CURRENCY>(value.substr(0, colon));
    if (!currency || colon == std::string::npos) throw std::runtime_error("expected CURRENCY:AMOUNT");
    SetBalance(*currency, value.substr(colon + 1));
}

/// Clears every stage before it, so that the player's level and records are those of one who got there.
void AdvanceToStage(const std::string& value) {
    const int stage = WholeNumberOf(value);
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
    const auto row = HalvekCharNormal::GetRankData(WholeNumberOf(rank));
    return GrantCharacter(row ? row->Key : 0);
}

void FillTeam(const std::string& rank) {
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) {
        UserManager::AddTeamMember(UserManager::teamNormal(), slot, GrantSoldier(rank));
    }
}

} // namespace

void AddProfileWords(Vocabulary& words) {
    const auto watch = [&words](const char* name, auto read) {
        words.watched[name] = [read] { return UserManager::isLoadCompleted() ? Json(read()) : Json(); };
    };
    watch("stage", [] { return UserManager::curStageNo().Value(); });
    watch("top_stage", &UserManager::topStage);
    watch("player_level", [] { return UserManager::playerLevel().Value(); });
    watch("gold", [] { return UserManager::userGold().Value(); });
    watch("gems", [] { return UserManager::userGem().Value(); });
    watch("research_points", [] { return UserManager::userRPoint().Value(); });
    watch("summon_points", [] { return UnitGenerator::genPoint().Value(); });
    watch("soldiers", &UserManager::unitInstanceCount);
    watch("soldiers.top_rank", &TopSoldierRank);
    watch("heroes", [] { return UserManager::heroes().size(); });
    watch("team", [] { return UserManager::teamNormal()->memberCount(); });

    words.givens["stage"] = &AdvanceToStage;
    words.givens["gold"] = [](const std::string& amount) { SetBalance(CURRENCY::GOLD, amount); };
    words.givens["gems"] = [](const std::string& amount) { SetBalance(CURRENCY::GEM, amount); };
    words.givens["money"] = &SetNamedBalance;
    words.givens["summon_points"] = [](const std::string& count) {
        UnitGenerator::AddGenPoint(WholeNumberOf(count) - UnitGenerator::genPoint().Value());
    };
    words.givens["summons_today"] = [](const std::string& count) {
        UnitGenerator::summonCountNormal().SetValue(WholeNumberOf(count));
    };
    words.givens["soldier"] = &GrantSoldier;
    words.givens["hero"] = [](const std::string& id) { GrantCharacter(WholeNumberOf(id)); };
    words.givens["team"] = &FillTeam;
}

} // namespace halvek
