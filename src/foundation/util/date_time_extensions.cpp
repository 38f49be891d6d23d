/*
 * Formats time spans and answers calendar questions about days, weeks and months. Weeks start on
 * Monday, a rule that rests on DateNumber and ToIndex, and day steps go through ChangeDay, which
 * lands on midnight marked as UTC.
 */
#include "foundation/util/date_time_extensions.h"

#include "engine/reflect/fields.h"
#include "foundation/util/collection_extensions.h"
#include "foundation/util/constants.h"
#include "foundation/util/number_extensions.h"

namespace halvek {

std::string TimeSpanExtensions::ToText(TimeSpan time, const TimeFormat& format) {
    return FloatExtensions::ToText(time.Days(), time.Hours(), time.Minutes(),
                                   static_cast<float>(time.Seconds()), format);
}

std::string TimeSpanExtensions::ToKoreanText(TimeSpan time) {
    return ToText(time, TimeFormat::KoreanFullText);
}

namespace DateTimeExtensions {
namespace {

using Constants::Time::DAYS_PER_WEEK;

DateTime NextMonday(DateTime time) {
    // From a Wednesday, index 2, it is 5 days on; from a Monday it is 7, never the same day.
    return ChangeDay(time, DAYS_PER_WEEK - ToIndex(time.DayOfWeek()));
}

} // namespace

void JsonData::Describe(Fields<JsonData>& fields) {
    HALVEK_FIELDS(fields, value);
}

std::string ToStringKorean(DayOfWeek day) {
    static constexpr const char* NAMES[] = {"일", "월", "화", "수", "목", "금", "토"};
    return ArrayExtensions::SafeGetAt(NAMES, day, "");
}

int ToIndex(DayOfWeek day) {
    // Monday is 0 and Sunday 6. The range is checked first, since DateNumber passes other values
    // through.
    return day < DayOfWeek::Sunday || day > DayOfWeek::Saturday ? -1 : DateNumber(day) - 1;
}
int DateNumber(DayOfWeek day) {
    return day == DayOfWeek::Sunday ? DAYS_PER_WEEK : static_cast<int>(day);
}
bool IsGreater(DayOfWeek source, DayOfWeek other) {
    return DateNumber(source) > DateNumber(other);
}

int WeekNumberOfMonth(DateTime date) {
    // A week belongs to the month of its Monday: for Wednesday 2 May that is 30 April, so the
    // answer is 29 / 7 + 1 = 5.
    const DateTime monday = ChangeDay(date, -ToIndex(date.DayOfWeek()));
    return (monday.Day() - 1) / DAYS_PER_WEEK + 1;
}

DateTime Today(DateTime time) {
    return time.Date().WithKind(DateTimeKind::Utc);
}
DateTime Tommorow(DateTime time) {
    return ChangeDay(time, 1);
}
DateTime Yesterday(DateTime time) {
    return ChangeDay(time, -1);
}
DateTime ChangeDay(DateTime time, int iDay) {
    return Today(time).AddDays(iDay);
}

bool HasDayPassed(DateTime timeBefore, DateTime timeAfter) {
    // The day numbers catch 23:00 to 01:00, only two hours apart; the span catches the same day
    // number a month later.
    return (timeAfter - timeBefore).Days() >= 1 || timeBefore.Day() != timeAfter.Day();
}

bool HasWeekPassed(DateTime timeBefore, DateTime timeAfter) {
    return HasDayPassed(timeBefore, timeAfter) && timeAfter > NextMonday(timeBefore);
}

bool HasMonthPassed(DateTime timeBefore, DateTime timeAfter) {
    // Pairs compare the year first, so December to the next January counts.
    return std::pair(timeAfter.Year(), timeAfter.Month()) > std::pair(timeBefore.Year(), timeBefore.Month());
}

float RemainSeconds(DateTime timeNow, DateTime timeDest) {
    // Subtracted before narrowing to float, to keep precision. Negative once the target has
    // passed.
    return static_cast<float>((timeDest - timeNow).TotalSeconds());
}
float RemainSecondsUntilTomorrow(DateTime timeNow) {
    return RemainSeconds(timeNow, Tommorow(timeNow));
}
float RemainSecondsUntilNextWeek(DateTime timeNow) {
    return RemainSeconds(timeNow, NextMonday(timeNow));
}

} // namespace DateTimeExtensions
} // namespace halvek
