/*
 * Fixes the exact text and the limits of the number, duration, calendar and file name helpers.
 * Most tests are tables of an input with its expected text, where each row stands for one rule.
 * The locale test runs a whole set of conversions twice, before and after changing the process
 * locale, and requires equal results. Saved data and tables must read the same on any device, so a
 * conversion that consults the process locale would fail here.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>

#include "engine/core/format.h"
#include "foundation/data/csv_data.h"
#include "foundation/data/json_helper.h"
#include "foundation/util/date_time_extensions.h"
#include "foundation/util/number_extensions.h"
#include "foundation/util/string_extensions.h"

namespace halvek {
namespace {

TEST(NumberText, ShortensAmountsWithoutRoundingUp) {
    // The short forms cut off digits: 1999999 gives 1.99M, not 2M. `ToStringWithComma` rounds
    // instead, so 2.5 without decimals gives 3, and it drops trailing zeros. Korean units grow by
    // a factor of ten thousand, and groups of zero are left out, as in 100000005. The true flag
    // asks for rounding up: INT64_MAX is a little over 922 of its largest unit and becomes 923.
    const std::pair<std::string, const char*> cases[] = {
        {TextFormat::EnglishShort.ToString(999), "999"},
        {TextFormat::EnglishShort.ToString(1500), "1.5K"},
        {TextFormat::EnglishShort.ToString(1999999), "1.99M"},
        {TextFormat::EnglishShort.ToString(-5000), "-5,000"},
        {TextFormat::English.ToString(5e9), "5,000M"},
        {TextFormat::EnglishNoFloat.ToString(1999999), "1M"},
        {IntExtensions::ToStringTextShort(12345, &TextFormat::Korean, "+{0}"), "+1.2만"},
        {TextFormat::ToStringWithComma(100.004, 2), "100"},
        {TextFormat::ToStringWithComma(2.5, 0), "3"},
        {LongExtensions::ToStringKorean(123456789), "1억2345만6789"},
        {LongExtensions::ToStringKorean(100000005), "1억5"},
        {LongExtensions::ToStringKoreanShort(123456789, false, 1), "1.2억"},
        {LongExtensions::ToStringKoreanShort(INT64_MAX, true, 0), "923경"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

/// A process locale that writes numbers the other way round, as many European ones do.
struct SwappedSeparators : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with the value 3, not the digit, means groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

// `Describe` names the field, which lets the JSON reader fill `rate`.
struct RowWithRate {
    static void Describe(Fields<RowWithRate>& fields) { HALVEK_FIELDS(fields, rate); }
    float rate = 0;
};

TEST(NumberText, IsTheSameInAnyProcessLocale) {
    // A lambda, so that the same conversions can run once under each locale. The CSV cell is
    // quoted because its number contains a comma.
    const auto texts = [] {
        CSVData table;
        table.ParseCSV("KEY,VALUE\r\nA,\"1,234.5\"\r\n");
        return std::vector<std::string>{
            TextFormat::EnglishShort.ToString(1234567),
            TextFormat::ToStringWithComma(1234.25, 2),
            LongExtensions::ToStringWithComma(-9876543),
            LongExtensions::ToStringKoreanShort(123456789, false, 1),
            FloatExtensions::RemainSecondsToText(62.5f, TimeFormat::KoreanFullTextMilli),
            FloatExtensions::RemainSecondsToText(93784.2f, TimeFormat::Default),
            Format("{0:yyyy-MM-dd HH:mm:ss.fff} {1}", DateTime(2030, 3, 1, 9, 5, 7).AddSeconds(0.25), 0.5f),
            Format("{0}", table.GetFloat(1, "VALUE", 0, false)),
            Format("{0}", JsonHelper::DeserializeObject<RowWithRate>(R"({"rate": 2.75})").rate),
        };
    };
    const std::vector<std::string> classic = texts();
    // Spot checks of the first run, as two equally wrong runs would also match each other.
    EXPECT_EQ(classic[0], "1.23M");
    EXPECT_EQ(classic[1], "1,234.25");
    EXPECT_EQ(classic[4], "1분2.5초");
    EXPECT_EQ(classic[6], "2030-03-01 09:05:07.250 0.5");
    EXPECT_EQ(classic[7], "1234.5");
    EXPECT_EQ(classic[8], "2.75");

    // The new locale owns the facet and deletes it, so there is no delete here.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new SwappedSeparators));
    // The C library's own locale too, where one with a decimal comma is installed.
    const std::string cBefore = std::setlocale(LC_ALL, nullptr);
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
        // A name that is not installed gives null and changes nothing. If none of them is, the
        // second run covers the C++ locale alone.
        if (std::setlocale(LC_ALL, name)) break;
    }
    const std::vector<std::string> swapped = texts();
    // Both locales are put back before the comparison, so that a failure cannot leave them changed
    // for later tests.
    std::setlocale(LC_ALL, cBefore.c_str());
    std::locale::global(before);
    EXPECT_EQ(swapped, classic);
}

TEST(NumberArithmetic, StaysInRange) {
    // The true sum, 2147484000, lies above INT32_MAX and is held there. The money sums are held at
    // zero from below, and adding NaN leaves the amount as it was.
    EXPECT_EQ(IntExtensions::SafeAdd(2147483000, 1000), INT32_MAX);
    EXPECT_EQ(LongExtensions::SafeMoneyAdd(5, -10), 0);
    EXPECT_EQ(LongExtensions::SafeMoneyAdd(5, -3), 2);
    EXPECT_EQ(LongExtensions::SafeMoneyAdd(INT64_MIN, -1), 0);
    EXPECT_EQ(FloatExtensions::SafeMoneyAdd(5, NAN), 5);
    EXPECT_EQ(FloatExtensions::RemainSecondsToInt(1e30f), INT32_MAX);
    // For an empty range the float version reports 1, as if finished, and the double version
    // reports 0.
    EXPECT_EQ(FloatExtensions::GetProgress(1, 2, 2), 1);
    EXPECT_EQ(DoubleExtensions::GetProgress(1, 2, 2), 0);
    EXPECT_EQ(FloatExtensions::MakeMinAngle(-270), 90);
    EXPECT_EQ(IntExtensions::GetProbability(4, 1, 52, 1), 4.0f / 52);
    EXPECT_THROW(IntExtensions::nCr(70, 66), std::domain_error);
}

TEST(NumberArithmetic, CountsDigitsExactly) {
    EXPECT_EQ(IntExtensions::Digits(0), 1);
    // Rounded to a float this number becomes 1000000000, so a count through float logarithms could
    // give 10.
    EXPECT_EQ(IntExtensions::Digits(999999999), 9);
    // The sign is not counted. This value cannot be negated within 64 bits, so the count must not
    // rely on its absolute value.
    EXPECT_EQ(LongExtensions::Digits(INT64_MIN), 19);
}

TEST(DurationText, ColonPresetsSkipNoUnitAfterTheFirst) {
    struct Case {
        float seconds;
        const TimeFormat& format;
        const char* text;
    };
    // Seconds are rounded up after the minutes are split off: 119.5 leaves 59.5 and shows 01:60. A
    // larger unit appears only once its length is exceeded, so 60 stays in seconds and 86400 shows
    // 24 hours, while 86405 shows a day. `DefaultHours` has no days and counts 48 hours and more.
    const Case cases[] = {
        {7200, TimeFormat::Default, "2:00:00"},        {3605, TimeFormat::Default, "1:00:05"},
        {86405, TimeFormat::Default, "1D 0:00:05"},    {86400, TimeFormat::Default, "24:00:00"},
        {93784.2f, TimeFormat::Default, "1D 2:03:05"}, {60, TimeFormat::Default, "60"},
        {119.5f, TimeFormat::Default, "01:60"},        {-3, TimeFormat::Default, "00"},
        {5, TimeFormat::DefaultHours, "00:05"},        {174600, TimeFormat::DefaultHours, "48:30:00"},
        {86405, TimeFormat::KoreanDay, "1일0:00:05"},  {93604, TimeFormat::KoreanFullText, "1일 2시간 4초"},
        {0, TimeFormat::KoreanFullText, ""},           {62.5f, TimeFormat::KoreanFullTextMilli, "1분2.5초"},
        {7380, TimeFormat::EnglishFullText, " 2h 3m"},
    };
    for (const Case& c : cases) EXPECT_EQ(FloatExtensions::RemainSecondsToText(c.seconds, c.format), c.text);
}

TEST(Calendar, DaysAndWeeksTurnAtMidnight) {
    using namespace DateTimeExtensions;
    const DateTime sunday(2024, 5, 5, 12);
    const DateTime monday(2024, 5, 6);
    EXPECT_TRUE(HasDayPassed(monday.AddMinutes(-1), monday));
    EXPECT_FALSE(HasDayPassed(monday, monday.AddHours(23)));
    // Both dates fall on the 6th, so the month has to be compared as well.
    EXPECT_TRUE(HasDayPassed(monday, DateTime(2024, 6, 6)));
    // A clock that went back to another date also counts as a passed day.
    EXPECT_TRUE(HasDayPassed(monday, sunday));
    // The week turns just after Monday 00:00; midnight itself still belongs to the old week.
    EXPECT_FALSE(HasWeekPassed(sunday, monday));
    EXPECT_TRUE(HasWeekPassed(sunday, monday.AddMinutes(1)));
    EXPECT_TRUE(HasMonthPassed(DateTime(2023, 12, 31), DateTime(2024, 1, 1)));
    EXPECT_EQ(RemainSecondsUntilNextWeek(sunday), 43200);
    // From Monday noon it is six and a half days, or 561600 seconds, to the next Monday.
    EXPECT_EQ(RemainSecondsUntilNextWeek(sunday.AddDays(1)), 561600);
    // A week belongs to the month of its Monday. 1 May 2024 falls in the week of 29 April, the
    // fifth Monday of April.
    EXPECT_EQ(WeekNumberOfMonth(DateTime(2024, 5, 1)), 5);
    EXPECT_EQ(WeekNumberOfMonth(monday), 1);
    EXPECT_EQ(DateTime(JsonData(-1)), DateTime::MinValue);
}

TEST(GetFileNameFromUrl, NeverLeadsOutOfAFolder) {
    // The query is cut off first, since it may contain a slash of its own. Escapes are decoded
    // before the last separator is sought, so `..%2F..%2Fsave.db` is reduced to its last part, and
    // a backslash separates too. A percent sign without digits stays as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"https://host/a/my%20icon.png?v=1/2#top", "my icon.png"},
        {"https://host/..%2F..%2Fsave.db", "save.db"},
        {"https://host/..%5Csave.db", "save.db"},
        {"https://host/100%", "100%"},
        {"https://host/%2e%2E", ""},
        {"https://host/.", ""},
        {"https://host/a%00.png", ""},
        {"https://host", ""},
        {"folder/icon.png", ""},
    };
    for (const auto& [url, name] : cases) EXPECT_EQ(StringExtensions::GetFileNameFromUrl(url), name) << url;
}

} // namespace
} // namespace halvek
