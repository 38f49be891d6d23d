#pragma once

#include "engine/cloud/cloud.h"

#include <array>

namespace halvek {

/// One board as the leaderboard view shows it.
struct Leaderboard {
    std::string name;
    std::vector<LeaderboardScore> scores;
};

/// The boards of the cloud-save service. They need a signed-in player, and answer on the next frame.
/// The game knows a board by its name; the settings under "cloud.leaderboards" give the service's ids.
class Leaderboards {
public:
    static constexpr std::array kNames = {"TOTAL_STAGE", "TOP_NEUTRAL_AREA", "TOP_FIRE_AREA",
                                          "TOP_WATER_AREA", "TOP_WOOD_AREA"};

    /// The service has no window of its own: whoever draws the leaderboard view listens here.
    static inline CloudEvent<const std::vector<Leaderboard>&> onShowOverlay;

    /// The empty text for a name that no board has.
    static std::string GetPlatformID(const std::string& name);
    static const std::string& LocalUserID() { return Cloud::PlayerID(); }

    static void SubmitScore(const std::string& name, std::int64_t score,
                            std::function<void(bool succeeded, const std::string& error)> onResult = {});

    /// Best first, equal scores sharing a rank. A failure gives no scores.
    static void LoadScores(const std::string& name,
                           std::function<void(const std::vector<LeaderboardScore>&)> onResult);

    /// Shows the board with that service id, or all of them for the empty text.
    static void ShowOverlay(const std::string& platformID = {});

private:
    static std::vector<LeaderboardScore> ReadRanked(const std::string& name);
};

} // namespace halvek
