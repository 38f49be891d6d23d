/*
 * Pins down the text that numbers, enums, dates and placeholders turn into, whatever locale the
 * process uses.
 */
#include "engine/core/format.h"

#include <gtest/gtest.h>

#include <limits>
#include <locale>
#include <optional>

#include "engine/scene/render_layer.h"
#include "engine/time/date_time.h"

namespace halvek {
namespace {

TEST(Format, WritesNumbersByPattern) {
    struct Case {
        double value;
        const char* pattern;
        const char* text;
    };
    // Halves round away from zero, so -2.5 gives -3, and a result of zero loses its minus sign. A
    // 0 in the pattern forces a digit while # leaves out an empty one, so 0 under "##.#" writes
    // nothing.
    const Case cases[] = {
        {1234567, "n0", "1,234,567"},
        {2.5, "n0", "3"},
        {-2.5, "n0", "-3"},
        {-0.4, "n0", "0"},
        {999.995, "n2", "1,000.00"},
        {0, "n2", "0.00"},
        {0.005, "0.##", "0.01"},
        {0.0004, "0.##", "0"},
        {1.5, "0.##", "1.5"},
        {0.125, "P0", "13%"},
        {0.125, "P1", "12.5%"},
        {0.005, ".##%", ".5%"},
        {0, "##.#", ""},
        {7, "00:", "07:"},
        {2.54, " 0.#초", " 2.5초"},
        {3, "0D ", "3D "},
        {1.5, "0.##{0}", "1.5{0}"},
        {1234.5, "> #,0.#", "> 1,234.5"},
        {0.1, "", "0.1"},
        {1e20, "", "1E+20"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatValue(c.value, c.pattern), c.text) << c.pattern;

    // As a float 0.285 lies slightly below that decimal; widening it to double before rounding
    // would give 28%.
    EXPECT_EQ(FormatValue(0.285f, "P0"), "29%");
    EXPECT_EQ(FormatValue(1.2f), "1.2");
    // This value has no positive counterpart, so negating it to write the digits would overflow.
    EXPECT_EQ(FormatValue(std::numeric_limits<std::int64_t>::min(), "n0"), "-9,223,372,036,854,775,808");
    EXPECT_EQ(Format("{0:X2} {0:D3} {1}", 10, 0), "0A 010 0");
}

TEST(Format, FillsPlacesAndCopiesBrokenOnes) {
    // An empty optional writes nothing.
    EXPECT_EQ(Format("{1}-{0:n0} {{{2}}}{3}", 1000, "a", true, std::optional<int>()), "a-1,000 {True}");
    EXPECT_EQ(Format("{0} {0:D} {1}", RenderLayer::Floor, DayOfWeek::Monday), "Floor 3 1");
    // A missing argument, a name instead of a number and an unclosed brace are each copied as they
    // stand.
    EXPECT_EQ(Format("{1} {x} {0", 5), "{1} {x} {0");
}

TEST(Format, IgnoresTheProcessLocale) {
    struct SwappedSeparators : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\2"; }
    };
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new SwappedSeparators));
    EXPECT_EQ(Format("{0:n2} {0} {1:yyyy-M-d}", 12345.5, DateTime(2030, 3, 1)), "12,345.50 12345.5 2030-3-1");
    // The global locale is shared by the whole process, so later tests need the old one back.
    std::locale::global(before);
}

} // namespace
} // namespace halvek
