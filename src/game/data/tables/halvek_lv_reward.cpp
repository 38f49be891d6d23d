/*
 * Serves the reward of each player level. `GetDataInfinity` reads the table directly below
 * `LOOP_START_ID` and maps higher levels back onto the last rows.
 */
#include "game/data/tables/halvek_lv_reward.h"

namespace halvek {

void HalvekLvReward::Describe(Fields<HalvekLvReward>& fields) {
    HALVEK_FIELDS(fields, Key, BaseReward_PriceType, BaseReward_PriceCount);
}

void HalvekLvReward::LoadTable() {
    if (!isLoaded) Load("HalvekLvReward");
}

std::shared_ptr<HalvekLvReward> HalvekLvReward::GetDataInfinity(int level) {
    if (level < LOOP_START_ID) return GetData(level);

    // Level 1010 gives 1001 + 5 % 4, so row 1002.
    const auto repeated = GetData(LOOP_REWARD_ID + (level - LOOP_START_ID) % LOOP_COUNT);
    if (!repeated) return nullptr;
    // The new key goes on a copy, so the repeated row keeps its own id.
    auto copy = std::make_shared<HalvekLvReward>(*repeated);
    copy->Key = level;
    return copy;
}

} // namespace halvek
