/*
 * Loads the region table from JSON, logs rows that break the rule on superior regions, and hands
 * the same map to later callers.
 */
#include "game/data/tables/region.h"

#include "game/data/tables/read_rows.h"

namespace halvek {

void Region::Describe(Fields<Region>& fields) {
    HALVEK_FIELDS(fields, Id, Type, SuperiorRegionId, SubType, Name, Description, TabBgSprite, RequiredRank,
                  RewardCid, RewardRuby, MascotCharacterId, OpenDays, RewardRank, RewardStamina, StandOrder,
                  Element, MaxDailyPlayCount, MascotPosX, MascotPosY);
}

void Region::Load() {
    s_dicTable = ReadRows("RegionTable.json", &Region::Id);
    for (const auto& [id, region] : *s_dicTable) {
        // A row that breaks the rule is only logged; it stays in the table.
        if (region->Type != RegionType::Normal && region->SuperiorRegionId != 0) {
            DebugEmpty::LogErrorFormat("Non-normal region[{0}] cannot have SuperiorRegionId", id);
        }
    }
}

const Region::Rows& Region::Table() {
    // A failed read leaves an empty map, which counts as loaded, so later calls do not retry.
    if (!s_dicTable) Load();
    return *s_dicTable;
}

} // namespace halvek
