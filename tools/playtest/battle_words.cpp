/*
 * Adds two words to a playtest vocabulary: `lineup` sets up the team, and `leader_x` reports where
 * the first play character stands, as a whole number.
 */
#include <iterator>
#include <sstream>

#include "game/battle/game_character.h"
#include "game/battle/party_controller.h"
#include "game/battle/team_controller.h"
#include "game/data/profile/user_manager.h"
#include "playtest/vocabulary.h"

namespace halvek {
namespace {

/// Replaces the team by new units of these ids, evenly spread from left to right.
void LineUp(const std::string& ids) {
    constexpr float kWidth = 120.0f;
    const std::shared_ptr<Team> team = UserManager::teamNormal();
    // Emptied in full, so that a shorter list leaves no old units behind.
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot) team->DelMember(slot);

    std::istringstream list(ids);
    // Reading stops at the first word that is no number; an empty list leaves the team empty.
    const std::vector<int> characters(std::istream_iterator<int>(list), {});
    for (int slot = 0; slot < std::ssize(characters); ++slot) {
        const auto added = UserManager::AddUserUnit(UnitAmount{characters[slot], 1});
        if (added.empty() || !team->SetMember(slot, added.front()))
            throw std::runtime_error("no such unit or slot");
        // Three units stand at -40, 0 and 40, a single one at 0.
        team->GetMember(slot)->SetPosition({kWidth * ((slot + 0.5f) / characters.size() - 0.5f), 0.0f, 0.0f});
    }
    if (const auto party = PartyController::instance(); party && party->currentTeam())
        party->currentTeam()->ReturnManualPosition();
    UserManager::SaveTeam();
}

} // namespace

void AddBattleWords(Vocabulary& words) {
    words.givens["lineup"] = &LineUp;
    words.watched["leader_x"] = [] {
        const auto& characters = PartyController::playCharacters();
        // Without characters there is no position to read, so the value is a default Json.
        return characters.empty() ? Json() : Json(RoundToInt(characters.front()->transform().position().x));
    };
}

} // namespace halvek
