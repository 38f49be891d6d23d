#pragma once

#include "foundation/events/event_ex.h"
#include "game/data/tables/keyed_row.h"
#include "game/data/types/character_element.h"
#include "game/data/types/option.h"

namespace halvek {

/// A row names an option and gives its base value. The class also keeps the live total of every option: the
/// sum of what the laboratory, heroes and runes add, which is rebuilt at each load and never saved.
struct OptionList : KeyedRow<OptionList> {
    static void Describe(Fields<OptionList>& fields);
    static void LoadTable();

    using TableData::GetData;
    static std::shared_ptr<OptionList> GetData(OPTION option) { return GetData(static_cast<int>(option)); }

    /// Both give `fallback` alone for an option without a row.
    static float GetBaseValue(OPTION option, float fallback);
    static float GetFinalValue(OPTION option, float fallback);

    static float GetOption(OPTION option);
    /// Returns the new total. Adding 0 raises no event.
    static float AddOption(OPTION option, float value);
    /// Raises no event.
    static void ClearOptions();

    /// The sums of the options for all units, for those of the element, and for the team.
    static float GetUnitAttackMultiplier(CharacterElement element);
    static float GetUnitAttackAdder(CharacterElement element);
    static float GetUnitHpMultiplier(CharacterElement element);
    static float GetUnitHpAdder(CharacterElement element);
    static float GetUnitCritRateAdder(CharacterElement element);
    static float GetUnitCritDmgAdder(CharacterElement element);

    /// The option and its new total.
    static inline EventEx::Type<OPTION, float> onOption;

    const std::string& optionName() const { return Name; }
    float baseValue() const { return BaseValue; }
    const std::string& suffix() const { return SufName; }
    int labLevel() const { return StartLv; }

    std::string Name;
    float BaseValue = 0.0f;
    std::string SufName;
    /// The research level at which the option's feature opens.
    int StartLv = 0;

private:
    static inline OrderedMap<OPTION, float> s_dicOptions;
};

} // namespace halvek
