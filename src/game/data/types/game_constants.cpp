/*
 * Reads the store address from the settings and turns a rank number into display text by way of
 * `Unit::GetRankType`.
 */
#include "game/data/types/game_constants.h"

#include "engine/core/format.h"
#include "engine/storage/settings.h"
#include "game/data/tables/halvek_char_normal.h"
#include "game/data/units/unit.h"

namespace halvek {

std::string Constants::Store::MARKET_URL() {
    return Settings::GetString("store.marketUrl");
}

std::string Constants::Text::GetRankName(int rank) {
    switch (Unit::GetRankType(rank)) {
        case UNIT_RANK::RARE: return RankRare;
        case UNIT_RANK::HERO: return RankHero;
        case UNIT_RANK::LEGEND: return RankLegend;
        case UNIT_RANK::NORMAL: break;
    }
    // Only soldier ranks get here. Those above the top rank all share one name, the shiny prefix
    // before the top rank's own text.
    constexpr int kTopRank = HalvekCharNormal::RANK_MERGE_HERO;
    return rank <= kTopRank ? Format(RankNormalFormat, rank)
                            : RankNormalShiny + Format(RankNormalFormat, kTopRank);
}

} // namespace halvek
