#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace halvek {

/// An entry of the saved game as it is stored. Dates are their ticks.
using CloudScalar = std::variant<std::int64_t, double, bool, std::string>;
using SavedGame = std::map<std::string, CloudScalar>;

struct LeaderboardScore {
    std::string userID;
    std::int64_t value = 0;
    int rank = 0;
};

/// Where backups and scores are kept. Failures throw and change nothing. Game code uses `Cloud`.
class CloudStore {
public:
    virtual ~CloudStore() = default;

    /// Gives the player's id.
    virtual std::string SignIn() = 0;

    /// Gives none when the player has never backed up.
    virtual std::optional<SavedGame> ReadSavedGame() = 0;
    virtual void WriteSavedGame(const SavedGame& game) = 0;

    /// A board keeps each player's best.
    virtual void SubmitScore(const std::string& boardId, std::int64_t value) = 0;
    /// Every player's best, by player id.
    virtual std::map<std::string, std::int64_t> ReadScores(const std::string& boardId) = 0;

    /// Moves a store that cannot be read out of the way, so that writing can begin again.
    virtual void SetAsideIfDamaged() {}
};

} // namespace halvek
