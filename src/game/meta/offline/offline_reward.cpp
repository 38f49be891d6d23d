#include "game/meta/offline/offline_reward.h"

#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

constexpr int kTopPlainRank = HalvekCharNormal::RANK_MERGE_HERO;

constexpr int SummonsInRank(int rank) {
    return 1 << (rank - 1);
}

/// Rolls for each of so many soldiers of the top rank, lists the shiny ones, and gives their number.
int AddShinySoldiers(std::vector<UnitAmount>& units, int soldiers) {
    int hits = 0;
    for (int i = 0; i < soldiers; ++i) hits += UserManager::CheckShinyUnit();

    const auto shiny = HalvekCharNormal::GetRankData(kTopPlainRank + 1);
    if (hits == 0 || !shiny) return 0;
    units.push_back({shiny->Key, hits});
    return hits;
}

} // namespace

std::vector<UnitAmount> OfflineReward::GetRewardRewardList(int amount) {
    std::vector<UnitAmount> units;
    const int lowestRank = HalvekCharNormal::UNIT_FIRST_RANK();
    for (int rank = kTopPlainRank; rank > std::max(lowestRank, 0); --rank) {
        const auto soldier = HalvekCharNormal::GetRankData(rank);
        const int count = amount / SummonsInRank(rank);
        if (!soldier || count < 1) continue;

        const int shiny = rank == kTopPlainRank ? AddShinySoldiers(units, count) : 0;
        units.push_back({soldier->Key, count - shiny});
        amount -= SummonsInRank(rank) * count;
    }
    const auto lowest = HalvekCharNormal::GetFirstData();
    if (amount >= 1 && lowest) units.push_back({lowest->Key, amount});
    return units;
}

void OfflineReward::CallbackUnitRankAmount(const std::vector<UnitAmount>& units,
                                           const UnitCallback& callback) {
    for (const UnitAmount unit : units) {
        if (const auto soldier = HalvekCharNormal::GetData(unit.characterID()))
            callback(soldier, unit.amount());
    }
}

} // namespace halvek
