#pragma once

#include "framework/cloud/cloud_observable_value.h"
#include "game/data/types/character_element.h"

namespace halvek {

struct LeaderboardScore;

/// One element's line of stages: its coin, the highest stage cleared on it, and the player's rank for that.
class StageElement : public std::enable_shared_from_this<StageElement> {
public:
    /// The top stage changed.
    static inline EventEx::Type<StageElement&> onChanged;

    /// A line must be owned by a `shared_ptr`.
    explicit StageElement(CharacterElement element);

    CharacterElement element() const { return m_element; }
    ObEncLong& coin() { return m_lVoidCoin.observer(); }
    ObEncInt& topStage() { return m_topStage.observer(); }
    /// 0 while unknown.
    ObEncInt& rank() { return m_iRank; }

    /// Returns the new balance.
    std::int64_t AddCoin(std::int64_t amount);
    bool TryUseCoin(std::int64_t amount);

    /// Also submits the stage to the line's leaderboard.
    void SetTopStage(int stage);
    void RefreshRank();

private:
    std::string leaderboard() const;
    void OnLoadRank(const std::vector<LeaderboardScore>& scores);

    CharacterElement m_element;
    CloudObEncLong m_lVoidCoin;
    CloudObEncInt m_topStage;
    ObEncInt m_iRank;
};

/// The rank of the user's first score on a board; 0 when there is none.
int RankOfUser(const std::vector<LeaderboardScore>& scores, const std::string& userId);

} // namespace halvek
