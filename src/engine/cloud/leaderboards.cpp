/*
 * Submits and reads leaderboard scores through the request queue and sign-in check of Cloud, so
 * callbacks and the overlay event come when that queue is delivered. Board names are turned into
 * service ids by way of the settings, and both reading paths share one ranking step.
 */
#include "engine/cloud/leaderboards.h"

#include "engine/storage/settings.h"

#include <algorithm>
#include <stdexcept>

namespace halvek {

std::string Leaderboards::GetPlatformID(const std::string& name) {
    const std::string setting = "cloud.leaderboards." + name;
    return Settings::Has(setting) ? Settings::GetString(setting) : std::string();
}

void Leaderboards::SubmitScore(const std::string& name, std::int64_t score,
                               std::function<void(bool, const std::string&)> onResult) {
    Cloud::Later([=] {
        const std::string error = Cloud::TrySignedIn([&](CloudStore& store) {
            const std::string id = GetPlatformID(name);
            // The throw ends up as the error text given to onResult, by way of TrySignedIn.
            if (id.empty()) throw std::runtime_error("No leaderboard is named " + name);
            store.SetAsideIfDamaged();
            store.SubmitScore(id, score);
        });
        if (onResult) onResult(error.empty(), error);
    });
}

// The callback is called without a test, so it must not be empty.
void Leaderboards::LoadScores(const std::string& name,
                              std::function<void(const std::vector<LeaderboardScore>&)> onResult) {
    Cloud::Later([=] { onResult(ReadRanked(name)); });
}

void Leaderboards::ShowOverlay(const std::string& platformID) {
    Cloud::Later([=] {
        std::vector<Leaderboard> boards;
        for (const char* name : kNames) {
            if (platformID.empty() || platformID == GetPlatformID(name)) {
                boards.push_back({name, ReadRanked(name)});
            }
        }
        // Sent even when no board matches the id, with an empty list.
        onShowOverlay.Invoke(boards);
    });
}

std::vector<LeaderboardScore> Leaderboards::ReadRanked(const std::string& name) {
    std::vector<LeaderboardScore> scores;
    Cloud::TrySignedIn([&](CloudStore& store) {
        for (const auto& [user, value] : store.ReadScores(GetPlatformID(name)))
            scores.push_back({user, value});
    });
    // The scores arrive in order of user id, and the stable sort keeps that order among equals.
    std::ranges::stable_sort(scores, std::greater{}, &LeaderboardScore::value);
    for (std::size_t i = 0; i < scores.size(); ++i) {
        // A tie takes the rank above it, and the next lower score takes its place in the list: 90,
        // 80, 80, 70 rank 1, 2, 2, 4.
        const bool isTied = i > 0 && scores[i].value == scores[i - 1].value;
        scores[i].rank = isTied ? scores[i - 1].rank : static_cast<int>(i) + 1;
    }
    return scores;
}

} // namespace halvek
