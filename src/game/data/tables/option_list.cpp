/*
 * Keeps the running total of each option and combines totals into the bonuses of a unit. Sources
 * add their share through `AddOption`, which tells listeners the new total, and the getters read
 * the totals back. The table rows supply only base values and texts, which the unit sums leave
 * out.
 */
#include "game/data/tables/option_list.h"

namespace halvek {

namespace {

float SumForUnit(OPTION ofAllUnits, OPTION ofTeam, CharacterElement element) {
    constexpr int kOptionsPerElement = 10'000;
    // An element's option lies a fixed distance from the one for all units: an element whose enum
    // value is 2 uses the id 20'000 higher. The numbering of both enums has to keep to this step.
    const OPTION ofElement = IsElement(element)
                                 ? static_cast<OPTION>(static_cast<int>(ofAllUnits) +
                                                       kOptionsPerElement * static_cast<int>(element))
                                 : OPTION::NONE;
    // Without an element the middle term reads the total of `NONE`, so anything added to `NONE`
    // would count here.
    return (OptionList::GetOption(ofAllUnits) + OptionList::GetOption(ofElement)) +
           OptionList::GetOption(ofTeam);
}

} // namespace

void OptionList::Describe(Fields<OptionList>& fields) {
    HALVEK_FIELDS(fields, Key, Name, BaseValue, SufName, StartLv);
}

void OptionList::LoadTable() {
    if (!isLoaded) Load("HalvekOptionList");
}

float OptionList::GetBaseValue(OPTION option, float fallback) {
    const auto row = GetData(option);
    return row ? row->BaseValue : fallback;
}

float OptionList::GetFinalValue(OPTION option, float fallback) {
    const auto row = GetData(option);
    // A base value of 1 with a live total of 0.25 gives 1.25.
    return row ? row->BaseValue + GetOption(option) : fallback;
}

float OptionList::GetOption(OPTION option) {
    return s_dicOptions.Get(option);
}

float OptionList::AddOption(OPTION option, float value) {
    if (value == 0.0f) return GetOption(option);
    // The total is stored before the event, so a listener that calls `GetOption` sees the new
    // value. The local copy keeps the returned total that of this addition, even if a listener
    // adds more.
    const float total = s_dicOptions[option] += value;
    onOption.Call(option, total);
    return total;
}

void OptionList::ClearOptions() {
    // `AddOption` accumulates, so a rebuild must clear first or every share would count twice.
    s_dicOptions.clear();
}

// The multiplier is a sum as well: shares of 0.1, 0.2 and 0.3 give 0.6, not their product.
float OptionList::GetUnitAttackMultiplier(CharacterElement element) {
    return SumForUnit(OPTION::HAS_ALL_ATTACK_MULTI, OPTION::TEAM_ATTACK_MULTI, element);
}

float OptionList::GetUnitAttackAdder(CharacterElement element) {
    return SumForUnit(OPTION::HAS_ALL_ATTACK_ADD, OPTION::TEAM_ATTACK_ADD, element);
}

float OptionList::GetUnitHpMultiplier(CharacterElement element) {
    return SumForUnit(OPTION::HAS_ALL_HITPOINT_MULTI, OPTION::TEAM_HITPOINT_MULTI, element);
}

float OptionList::GetUnitHpAdder(CharacterElement element) {
    return SumForUnit(OPTION::HAS_ALL_HITPOINT_ADD, OPTION::TEAM_HITPOINT_ADD, element);
}

float OptionList::GetUnitCritRateAdder(CharacterElement element) {
    return SumForUnit(OPTION::HAS_ALL_CRIT_RATE_ADD, OPTION::TEAM_CRIT_RATE_ADD, element);
}

// Like the other unit sums, this is 0 when nothing has been added, so it is a bonus and not the
// unit's full value.
float OptionList::GetUnitCritDmgAdder(CharacterElement element) {
    return SumForUnit(OPTION::HAS_ALL_CRIT_DMG_ADD, OPTION::TEAM_CRIT_DMG_ADD, element);
}

} // namespace halvek
