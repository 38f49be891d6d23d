/*
 * Keeps spans and dates as counts of ticks and converts them to and from calendar components and
 * text. Calendar work goes through `std::chrono`, which counts days from 1970, so a constant
 * shifts the day number in both directions. The parsers share helpers that take a piece off the
 * front of a `string_view`, so the order of calls is the grammar, and success needs nothing left
 * over. The current time and the zone offset come from the current `WallClock`.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/time/wall_clock.h"

namespace halvek {
namespace {

constexpr std::int64_t DAYS_BEFORE_UNIX_EPOCH = 719'162;
constexpr std::int64_t UNIX_EPOCH_TICKS = DAYS_BEFORE_UNIX_EPOCH * TimeSpan::TicksPerDay;
constexpr std::size_t TICK_DIGITS = 7;
constexpr int LAST_YEAR = 9999;
// A letter's index here is its slot in `parts` in `TryParseExact`, so the order must match the
// names unpacked there.
constexpr std::string_view DATE_COMPONENTS = "yMdHmsf";

TimeSpan SpanOfUnits(double amount, std::int64_t ticksPerUnit) {
    const double ticks = amount * static_cast<double>(ticksPerUnit);
    // The negated comparison refuses NaN as well as amounts too large for 64 bits.
    if (!(std::abs(ticks) < 0x1p63)) throw std::out_of_range("The time span is too long.");
    return TimeSpan(std::llround(ticks));
}

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::TicksPerDay - DAYS_BEFORE_UNIX_EPOCH));
}

constexpr bool IsWithin(int value, int low, int high) {
    return low <= value && value <= high;
}

/// Negative, which no date is, when a component is out of range.
std::int64_t TicksOf(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    // The ranges are checked before `std::chrono` gets the numbers, as its month and day types
    // hold only small values. `date.ok()` then catches days the month lacks, such as 30 February.
    if (!IsWithin(year, 1, LAST_YEAR) || !IsWithin(month, 1, 12) || !IsWithin(day, 1, 31)) return -1;
    if (!IsWithin(hour, 0, 23) || !IsWithin(minute, 0, 59) || !IsWithin(second, 0, 59)) return -1;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    if (!date.ok() || !IsWithin(millisecond, 0, 999)) return -1;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count() + DAYS_BEFORE_UNIX_EPOCH;
    return days * TimeSpan::TicksPerDay + TimeSpan(0, hour, minute, second, millisecond).Ticks();
}

/// Takes the leading run of one repeated character off a pattern.
std::string_view TakeRun(std::string_view& pattern) {
    // The pattern must not be empty, as `front` reads its first character.
    const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
    pattern.remove_prefix(run.size());
    return run;
}

bool TakeLiteral(std::string_view& text, std::string_view literal) {
    if (!text.starts_with(literal)) return false;
    text.remove_prefix(literal.size());
    return true;
}

// Takes nothing off the text on failure. Callers ask for at most 7 digits, which an int can hold.
std::optional<int> TakeDigits(std::string_view& text, std::size_t fewest, std::size_t most) {
    int value = 0;
    std::size_t count = 0;
    for (; count < std::min(most, text.size()) && IsWithin(text[count], '0', '9'); ++count) {
        value = value * 10 + (text[count] - '0');
    }
    if (count < fewest) return std::nullopt;
    text.remove_prefix(count);
    return value;
}

/// Reads the digits after a decimal point as ticks.
std::optional<int> TakeFraction(std::string_view& text, std::size_t fewest, std::size_t most) {
    const std::size_t before = text.size();
    std::optional<int> ticks = TakeDigits(text, fewest, std::min(most, TICK_DIGITS));
    // Scales the digits up to seven places: "25" is multiplied by ten five times, giving 2,500,000
    // ticks, a quarter of a second.
    for (std::size_t digits = before - text.size(); ticks && digits < TICK_DIGITS; ++digits) *ticks *= 10;
    return ticks;
}

std::optional<TimeSpan> TakeTimeOfDay(std::string_view& text) {
    const std::optional<int> hours = TakeDigits(text, 1, 2);
    if (!hours || !TakeLiteral(text, ":")) return std::nullopt;
    const std::optional<int> minutes = TakeDigits(text, 1, 2);
    // Seconds and fraction count as 0 when their separator is absent, but a separator with no
    // digit after it fails the whole time.
    const std::optional<int> seconds = TakeLiteral(text, ":") ? TakeDigits(text, 1, 2) : 0;
    const std::optional<int> ticks = TakeLiteral(text, ".") ? TakeFraction(text, 1, TICK_DIGITS) : 0;
    if (!minutes || !seconds || !ticks || *hours > 23 || *minutes > 59 || *seconds > 59) return std::nullopt;
    return TimeSpan(*hours, *minutes, *seconds) + TimeSpan(*ticks);
}

std::string DateComponentText(DateTime time, std::string_view run) {
    const auto padded = [run](int value) { return fmt::format("{:0{}}", value, run.size()); };
    switch (run.front()) {
        case 'y': return padded(run.size() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return padded(time.Month());
        case 'd': return padded(time.Day());
        case 'H': return padded(time.Hour());
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        // Cutting the seven digits from the left truncates rather than rounds: 1,299,999 ticks
        // under "ff" give "12".
        case 'f': return fmt::format("{:07}", time.Ticks() % TimeSpan::TicksPerSecond).substr(0, run.size());
        default: return std::string(run);
    }
}

} // namespace

TimeSpan TimeSpan::FromDays(double days) {
    return SpanOfUnits(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return SpanOfUnits(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return SpanOfUnits(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return SpanOfUnits(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return SpanOfUnits(milliseconds, TicksPerMillisecond);
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    // Seven digits reach 9,999,999 days, about 8.64e18 ticks, which still fit in 64 bits; eight
    // could overflow.
    constexpr std::size_t MOST_DAY_DIGITS = 7;
    const bool negative = TakeLiteral(text, "-");
    const std::size_t colon = text.find(':');
    const bool hasTime = colon != std::string_view::npos;
    // A dot before the first colon ends a day count, while a later one starts the fraction.
    // "1.02:03" is one day, two hours and three minutes, and "5" is five days.
    const bool hasDays = !hasTime || text.find('.') < colon;

    const std::optional<int> days = hasDays ? TakeDigits(text, 1, MOST_DAY_DIGITS) : 0;
    if (hasDays && hasTime && !TakeLiteral(text, ".")) return std::nullopt;
    const std::optional<TimeSpan> time = hasTime ? TakeTimeOfDay(text) : Zero;
    if (!days || !time || !text.empty()) return std::nullopt;

    const TimeSpan span = TimeSpan(*days, 0, 0, 0) + *time;
    return negative ? -span : span;
}

// Division truncates towards zero, so no component of a negative span is positive. The sign is
// written once and the parts without it: minus 90 seconds gives "-00:01:30".
std::string TimeSpan::ToString() const {
    std::string text = _ticks < 0 ? "-" : "";
    if (Days() != 0) text += fmt::format("{}.", std::abs(Days()));
    text += fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
    if (const std::int64_t rest = _ticks % TicksPerSecond) text += fmt::format(".{:07}", std::abs(rest));
    return text;
}

// An impossible component makes `TicksOf` return -1, which the other constructor refuses by
// throwing.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(TicksOf(year, month, day, hour, minute, second, millisecond), kind) {}

void DateTime::ThrowOutOfRange() {
    throw std::out_of_range("The date is not within the years 1 to 9999.");
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::UtcNow() {
    return WallClock::Current().UtcNow();
}

DateTime DateTime::FromUnixTime(TimeSpan sinceEpoch) {
    return DateTime(UNIX_EPOCH_TICKS, DateTimeKind::Utc) + sinceEpoch;
}

TimeSpan DateTime::ToUnixTime() const {
    return TimeSpan(_ticks - UNIX_EPOCH_TICKS);
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    // Components the pattern leaves out keep these values, giving 1 January of year 1 at midnight.
    int parts[DATE_COMPONENTS.size()] = {1, 1, 1};
    while (!pattern.empty()) {
        const std::string_view run = TakeRun(pattern);
        const std::size_t component = DATE_COMPONENTS.find(run.front());
        if (component == std::string_view::npos) {
            if (!TakeLiteral(text, run)) return std::nullopt;
            continue;
        }
        // A single letter takes one or two digits, so "d" reads both "7" and "17". A fraction
        // needs exactly as many digits as letters.
        const std::optional<int> value =
            run.front() == 'f' ? TakeFraction(text, run.size(), run.size())
                               : TakeDigits(text, run.size(), std::clamp<std::size_t>(run.size(), 2, 4));
        if (!value) return std::nullopt;
        parts[component] = *value;
    }
    const auto [year, month, day, hour, minute, second, fraction] = parts;
    const std::int64_t ticks = TicksOf(year, month, day, hour, minute, second, 0);
    if (ticks < 0 || !text.empty()) return std::nullopt;
    // The fraction is already in ticks, finer than the milliseconds `TicksOf` takes, so it is
    // added afterwards.
    return DateTime(ticks + fraction);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(_ticks).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day()));
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Subtracting avoids the overflow that `_ticks + ticks` could cause. A sum below 0 is left to
    // the constructor, which throws.
    if (ticks > MaxTicks - _ticks) ThrowOutOfRange();
    return DateTime(_ticks + ticks, _kind);
}

DateTime DateTime::ToLocalTime() const {
    if (_kind == DateTimeKind::Local) return *this;
    const std::int64_t ticks = _ticks + WallClock::Current().LocalOffset(*this).Ticks();
    // The offset can carry a date near either end past the calendar. In a zone five hours behind
    // UTC, the first midnight stays at tick 0 instead of throwing.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, MaxTicks), DateTimeKind::Local);
}

std::string DateTime::ToString(std::string_view pattern) const {
    if (pattern.empty()) pattern = "yyyy-MM-dd HH:mm:ss";
    std::string text;
    while (!pattern.empty()) text += DateComponentText(*this, TakeRun(pattern));
    return text;
}

} // namespace halvek
