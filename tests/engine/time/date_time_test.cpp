/*
 * Checks the limits of the calendar, parsing by pattern, local time and the text form of TimeSpan.
 * Text that does not fit gives an empty result, while construction and arithmetic beyond the
 * calendar throw std::out_of_range. Local time comes from a ManualWallClock, which moves when the
 * test advances it.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/time/wall_clock.h"

namespace halvek {
namespace {

TEST(DateTime, SpansTheWholeCalendarAndNoMore) {
    EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue);
    EXPECT_EQ(DateTime::MaxValue.ToString("yyyy-MM-dd HH:mm:ss.fff"), "9999-12-31 23:59:59.999");
    EXPECT_EQ(DateTime(2024, 5, 1).DayOfWeek(), DayOfWeek::Wednesday);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddDays(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(INT64_MAX), std::out_of_range);
}

TEST(DateTime, ParsesOnlyWhatMatchesThePattern) {
    const char* pattern = "yyyy-MM-ddTHH:mm:ssZ";
    EXPECT_EQ(DateTime::TryParseExact("2030-03-01T09:08:07Z", pattern), DateTime(2030, 3, 1, 9, 8, 7));
    // The last text differs from a good one just by its trailing space, so leftover input must
    // fail too.
    for (const char* text : {"", "2030-03-01T09:08Z", "2030-02-30T09:08:07Z", "2030-03-01T09:08:07Z "}) {
        EXPECT_FALSE(DateTime::TryParseExact(text, pattern)) << text;
    }
}

TEST(DateTime, ReadsTheInstalledWallClock) {
    // 20:00 plus 30 minutes is 20:30 UTC, which the nine-hour offset carries to 05:30 the next
    // day.
    ManualWallClock clock(DateTime(2030, 3, 1, 20), TimeSpan::FromHours(9));
    clock.Advance(TimeSpan::FromMinutes(30));
    EXPECT_EQ(DateTime::Now(), DateTime(2030, 3, 2, 5, 30));
    // The offset would pass the last date, so the conversion stops at MaxValue instead of
    // throwing.
    EXPECT_EQ(DateTime::MaxValue.ToLocalTime(), DateTime::MaxValue);
}

TEST(TimeSpan, TextSurvivesARoundTrip) {
    EXPECT_EQ(TimeSpan::TryParse("1.02:03:04.5"), TimeSpan(1, 2, 3, 4, 500));
    for (const char* text : {"00:00:00", "-3.04:05:06", "00:00:01.2500000"}) {
        EXPECT_EQ(TimeSpan::TryParse(text).value().ToString(), text);
    }
    // Hours end at 23, since whole days have their own field before the dot.
    for (const char* text : {"", "24:00:00", "1:", "1.5"}) EXPECT_FALSE(TimeSpan::TryParse(text)) << text;
}

} // namespace
} // namespace halvek
