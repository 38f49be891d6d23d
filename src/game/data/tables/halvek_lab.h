#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/currency.h"
#include "game/data/types/option.h"

namespace halvek {

/// One research of the laboratory: each of its levels adds the same amount to an option.
struct HalvekLab : KeyedRow<HalvekLab> {
    using List = std::vector<std::shared_ptr<HalvekLab>>;

    static void Describe(Fields<HalvekLab>& fields);
    static void LoadTable();

    /// Each tab's researches by ascending id.
    static const OrderedMap<int, List>& labTabs() { return s_dicLabTabs; }
    static const List* GetResearchList(int tab) { return s_dicLabTabs.Find(tab); }

    const std::string& researchName() const { return Name; }
    int laboratoryTab() const { return LabTab; }
    OPTION researchOption() const { return LabOption; }
    int maxLevel() const { return MaxLv; }
    CURRENCY priceType() const { return LvUp_PriceType; }
    std::int64_t unlockPrice() const { return UnlockPrice; }
    float addValue() const { return Value_Add; }
    const std::string& iconPath() const { return Icon; }

    /// The price of leaving `level`.
    std::int64_t GetPrice(int level) const;
    float GetValue(int level) const { return Value_Add * static_cast<float>(level); }

    std::string Name;
    int LabTab = 0;
    OPTION LabOption = OPTION::NONE;
    int MaxLv = 0;
    CURRENCY LvUp_PriceType = CURRENCY::GOLD;
    std::int64_t UnlockPrice = 0;
    float LvUp_Price_Base = 0.0f, LvUp_Price_Add = 0.0f, LvUp_Price_Add2 = 0.0f;
    float Value_Add = 0.0f;
    std::string Icon;

private:
    static inline OrderedMap<int, List> s_dicLabTabs;
};

} // namespace halvek
