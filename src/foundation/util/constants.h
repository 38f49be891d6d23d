/*
 * Shared constants for angles, time units and the text ids of weekdays. The larger time units are
 * built from the smaller ones, so they cannot drift apart.
 */
#pragma once

#include <string>

#include "engine/time/date_time.h"

namespace halvek::Constants {

namespace Angle {
// In degrees, a full turn and a half one.
inline constexpr float ROUND = 360.0f;
inline constexpr float HALF_ROUND = 180.0f;
} // namespace Angle

namespace Time {
inline constexpr int SECONDS_PER_MINUTE = 60;
inline constexpr int MINUTES_PER_HOUR = 60;
inline constexpr int HOURS_PER_DAY = 24;
inline constexpr int DAYS_PER_WEEK = 7;
inline constexpr int SECONDS_PER_HOUR = SECONDS_PER_MINUTE * MINUTES_PER_HOUR;
// 3,600 * 24 = 86,400.
inline constexpr int SECONDS_PER_DAY = SECONDS_PER_HOUR * HOURS_PER_DAY;
// 86,400 * 7 = 604,800, well within an int.
inline constexpr int SECONDS_PER_WEEK = SECONDS_PER_DAY * DAYS_PER_WEEK;
inline constexpr int MINUTES_PER_DAY = MINUTES_PER_HOUR * HOURS_PER_DAY;
// 1,440 * 7 = 10,080.
inline constexpr int MINUTES_PER_WEEK = MINUTES_PER_DAY * DAYS_PER_WEEK;
} // namespace Time

/// Text ids of the weekdays' names.
namespace Text {
// Ids of the short names, which GetDayShort returns; these are keys and not text to show.
inline constexpr char MON[] = "TXT_MON";
inline constexpr char TUE[] = "TXT_TUE";
inline constexpr char WED[] = "TXT_WED";
inline constexpr char THU[] = "TXT_THU";
inline constexpr char FRI[] = "TXT_FRI";
inline constexpr char SAT[] = "TXT_SAT";
inline constexpr char SUN[] = "TXT_SUN";

// Ids of the full names, which GetDay returns.
inline constexpr char Monday[] = "TXT_MONDAY";
inline constexpr char Tuesday[] = "TXT_TUESDAY";
inline constexpr char Wednesday[] = "TXT_WEDNESDAY";
inline constexpr char Thursday[] = "TXT_THURSDAY";
inline constexpr char Friday[] = "TXT_FRIDAY";
inline constexpr char Saturday[] = "TXT_SATURDAY";
inline constexpr char Sunday[] = "TXT_SUNDAY";

/// Empty for a value that is no weekday.
std::string GetDayShort(DayOfWeek argDay);
// Monday gives "TXT_MONDAY", where GetDayShort gives "TXT_MON". Also empty for no weekday.
std::string GetDay(DayOfWeek argDay);
} // namespace Text

} // namespace halvek::Constants
