/*
 * Loads the lab research table, sorts it into tabs and prices each level.
 */
#include "game/data/tables/halvek_lab.h"

#include <algorithm>

#include "game/data/types/grow_value.h"

namespace halvek {

void HalvekLab::Describe(Fields<HalvekLab>& fields) {
    HALVEK_FIELDS(fields, Key, Name, LabTab, LabOption, MaxLv, LvUp_PriceType, UnlockPrice, LvUp_Price_Base,
                  LvUp_Price_Add, LvUp_Price_Add2, Value_Add, Icon);
}

void HalvekLab::LoadTable() {
    if (isLoaded) return;
    Load("HalvekLab");

    s_dicLabTabs.clear();
    for (const auto& [id, research] : Table()) {
        List& tab = s_dicLabTabs[research->LabTab];
        // Inserting at the upper bound keeps a tab ordered by Key whatever order the table yields:
        // 5 goes between 3 and 7.
        tab.insert(std::ranges::upper_bound(tab, id, {}, &HalvekLab::Key), research);
    }
}

std::int64_t HalvekLab::GetPrice(int level) const {
    // Leaving level 0 costs the growth at 1.
    return ToLong(GrowValue::GetValue(LvUp_Price_Base, LvUp_Price_Add, LvUp_Price_Add2, level + 1));
}

} // namespace halvek
