/*
 * Picks a weekday's text id, using the day's number as index.
 */
#include "foundation/util/constants.h"

#include "foundation/util/collection_extensions.h"

namespace halvek::Constants::Text {

std::string GetDayShort(DayOfWeek argDay) {
    // Must follow the numbering of DayOfWeek, which the index comes from: Sunday first.
    static constexpr const char* IDS[] = {SUN, MON, TUE, WED, THU, FRI, SAT};
    return ArrayExtensions::SafeGetAt(IDS, argDay, "");
}

std::string GetDay(DayOfWeek argDay) {
    static constexpr const char* IDS[] = {Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday};
    return ArrayExtensions::SafeGetAt(IDS, argDay, "");
}

} // namespace halvek::Constants::Text
