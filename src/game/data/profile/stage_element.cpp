/*
 * Keeps the coin, top stage and leaderboard rank of one element. Coin and top stage are cloud
 * values whose keys end in the element's name, while the rank is held in memory and filled from
 * the board. A new top stage is stored, announced and submitted, and a successful submit leads to
 * a fresh load of the rank.
 */
#include "game/data/profile/stage_element.h"

#include <algorithm>

#include "engine/cloud/leaderboards.h"
#include "foundation/util/number_extensions.h"

namespace halvek {

StageElement::StageElement(CharacterElement element)
    : m_element(element),
      m_lVoidCoin("CLOUD_USER_COIN_" + ElementExtensions::GetName(element), ConflictRule::Latest, 0, 0),
      m_topStage("CLOUD_TOP_STAGE_" + ElementExtensions::GetName(element), ConflictRule::Highest, 0, 0) {}

std::int64_t StageElement::AddCoin(std::int64_t amount) {
    m_lVoidCoin.SetValue(LongExtensions::SafeAdd(m_lVoidCoin.value(), amount));
    return m_lVoidCoin.value();
}

bool StageElement::TryUseCoin(std::int64_t amount) {
    // A balance equal to the price is enough: 50 coins pay 50 and leave 0, while 49 are refused
    // and stay as they are.
    if (m_lVoidCoin.value() < amount) return false;
    AddCoin(-amount);
    return true;
}

void StageElement::SetTopStage(int stage) {
    if (stage == m_topStage.value()) return;
    m_topStage.SetValue(stage);
    onChanged.Call(*this);

    // The reply may come after the line is gone, so the callback holds a weak pointer and does
    // nothing then.
    Leaderboards::SubmitScore(leaderboard(), stage,
                              [weak = weak_from_this()](bool succeeded, const std::string&) {
                                  if (const auto line = weak.lock(); line && succeeded) line->RefreshRank();
                              });
}

void StageElement::RefreshRank() {
    if (!Cloud::IsSignedIn()) return;
    Leaderboards::LoadScores(leaderboard(), [weak = weak_from_this()](const auto& scores) {
        if (const auto line = weak.lock()) line->OnLoadRank(scores);
    });
}

std::string StageElement::leaderboard() const {
    switch (m_element) {
        case CharacterElement::Fire: return "TOP_FIRE_AREA";
        case CharacterElement::Water: return "TOP_WATER_AREA";
        case CharacterElement::Wood: return "TOP_WOOD_AREA";
        default: return "TOP_NEUTRAL_AREA";
    }
}

void StageElement::OnLoadRank(const std::vector<LeaderboardScore>& scores) {
    // Without an ID no score can be matched, so the last known rank stays instead of falling to 0.
    if (!Cloud::PlayerID().empty()) m_iRank.SetValue(RankOfUser(scores, Cloud::PlayerID()));
}

int RankOfUser(const std::vector<LeaderboardScore>& scores, const std::string& userId) {
    const auto own = std::ranges::find(scores, userId, &LeaderboardScore::userID);
    return own == scores.end() ? 0 : own->rank;
}

} // namespace halvek
