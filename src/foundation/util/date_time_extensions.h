#pragma once

#include <string>

#include "engine/time/date_time.h"
#include "foundation/util/time_format.h"

namespace halvek {

template <class T>
class Fields;

namespace TimeSpanExtensions {

/// Fractions of a second are dropped.
std::string ToText(TimeSpan time, const TimeFormat& format = TimeFormat::Default);
std::string ToKoreanText(TimeSpan time);
constexpr std::int64_t TotalSecondsLong(TimeSpan time) {
    return time.Ticks() / TimeSpan::TicksPerSecond;
}

} // namespace TimeSpanExtensions

/// The calendar of the daily and weekly features. Weeks start on Monday, and no time zones are converted.
namespace DateTimeExtensions {

/// A date as it stands in JSON: {"value": ticks}. Ticks outside the calendar read as its nearest end.
struct JsonData {
    static void Describe(Fields<JsonData>& fields);

    constexpr JsonData() = default;
    constexpr explicit JsonData(std::int64_t ticks) : value(ticks) {}
    constexpr JsonData(DateTime date) : value(date.Ticks()) {}
    constexpr operator DateTime() const { return DateTime(std::clamp(value, MinValue, MaxValue)); }

    std::int64_t value = 0;

private:
    static constexpr std::int64_t MinValue = 0;
    static constexpr std::int64_t MaxValue = DateTime::MaxTicks;
};

std::string ToStringKorean(DayOfWeek day);
/// Monday 0 to Sunday 6; -1 for a value that is no weekday.
int ToIndex(DayOfWeek day);
/// Monday 1 to Sunday 7.
int DateNumber(DayOfWeek day);
bool IsGreater(DayOfWeek source, DayOfWeek other);

/// From 1. The days before a month's first Monday belong to the last week of the month before.
int WeekNumberOfMonth(DateTime date);

/// Midnight at the start of the day meant.
DateTime Today(DateTime time);
DateTime Tommorow(DateTime time);
DateTime Yesterday(DateTime time);
DateTime ChangeDay(DateTime time, int iDay);

/// Also true when the clock has gone back to another day of the month.
bool HasDayPassed(DateTime timeBefore, DateTime timeAfter);
/// True from just after the next Monday's midnight.
bool HasWeekPassed(DateTime timeBefore, DateTime timeAfter);
bool HasMonthPassed(DateTime timeBefore, DateTime timeAfter);

/// Negative once `timeDest` has passed.
float RemainSeconds(DateTime timeNow, DateTime timeDest);
float RemainSecondsUntilTomorrow(DateTime timeNow);
float RemainSecondsUntilNextWeek(DateTime timeNow);

} // namespace DateTimeExtensions
} // namespace halvek
