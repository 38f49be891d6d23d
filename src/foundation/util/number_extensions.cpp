/*
 * Does bounded arithmetic, counting and text formatting for the four number types. Narrow types
 * mostly forward to wider ones, so short text ends in DoubleExtensions, and a duration in seconds
 * is split by FloatExtensions::RemainSecondsToText and written by ToText. The sums of all types
 * share two templates, and permutations, combinations and factorials share one wrapping 64-bit
 * product.
 */
#include "foundation/util/number_extensions.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/math/scalar.h"
#include "foundation/util/constants.h"
#include "foundation/util/number_cast.h"

namespace halvek {
namespace {

template <class T>
T AddUpToMaximum(T a, T b) {
    constexpr T MAXIMUM = std::numeric_limits<T>::max();
    if (b == 0) return a;
    // Comparing with MAXIMUM - b avoids overflowing in the test itself: for int, 2147483000 + 1000
    // exceeds the limit and gives 2147483647.
    return b > 0 && a > MAXIMUM - b ? MAXIMUM : WrappingAdd(a, b);
}

template <class T>
T AddMoney(T a, T b) {
    if (b > 0) return AddUpToMaximum(a, b);
    if (!(b < 0)) return a;
    const T rest = WrappingAdd(a, b);
    // Spending stops at zero: 5 and -8 leave 0, not -3. A rest above a means that the integer
    // wrapped past its minimum, which also counts as zero.
    return rest < 0 || rest > a ? 0 : rest;
}

/// The product of the whole numbers above `bottom` up to `top`.
std::int64_t ProductAbove(std::int64_t bottom, std::int64_t top) {
    std::uint64_t product = 1;
    // An empty range leaves 1, so the factorial of 0 is 1. Once the product has wrapped to zero it
    // stays zero, and the loop can stop.
    for (std::int64_t factor = top; factor > bottom && product != 0; --factor) {
        product *= static_cast<std::uint64_t>(factor);
    }
    return static_cast<std::int64_t>(product);
}

int SplitOffUnits(float& seconds, int unitSeconds) {
    const auto unit = static_cast<float>(unitSeconds);
    // A value equal to the unit is left whole, so 60 seconds stay seconds while 61 become 1 minute
    // and 1 second. The negated test also turns NaN away before the cast.
    if (!(seconds > unit)) return 0;
    const int count = ToInt(seconds / unit);
    seconds -= static_cast<float>(count) * unit;
    return count;
}

} // namespace

namespace IntExtensions {

std::string ToStringWithComma(int value) {
    return FormatValue(value, "n0");
}

std::string ToStringTextShort(int value, const TextFormat* argTextFormat, std::string_view argFixFormat) {
    return DoubleExtensions::ToStringTextShort(value, argTextFormat, argFixFormat);
}

std::string ToStringKorean(int value) {
    return LongExtensions::ToStringKorean(value);
}
std::string RemainSecondsToString(int value, const TimeFormat& format) {
    return FromSecondsToText(value, format);
}
std::string FromSecondsToText(int value, const TimeFormat& format) {
    return LongExtensions::FromSecondsToText(value, format);
}

int Digits(int n) {
    return LongExtensions::Digits(n);
}

float GetProgress(int current, int min, int max) {
    return FloatExtensions::GetProgress(static_cast<float>(current), static_cast<float>(min),
                                        static_cast<float>(max));
}

int SafeAdd(int a, int b) {
    return AddUpToMaximum(a, b);
}
int SafeMoneyAdd(int a, int b) {
    return AddMoney(a, b);
}

std::int64_t nCr(int n, int r) {
    // From r = 66 up, the factorial holds at least 64 factors of two and wraps to zero, hence the
    // check before dividing. For n = 5 and r = 2 the result is 20 / 2 = 10.
    const std::int64_t orderings = Factorial(r);
    if (orderings == 0) throw std::domain_error("Attempted to divide by zero.");
    return nPr(n, r) / orderings;
}

std::int64_t nPr(int n, int r) {
    // Multiplies the top r numbers: 5 and 2 give 5 * 4 = 20. Widening n first keeps the
    // subtraction from overflowing int. If r exceeds a non-negative n, the range includes 0 and so
    // does the product.
    return ProductAbove(std::int64_t{n} - r, n);
}
std::int64_t Factorial(int i) {
    return ProductAbove(1, i);
}
std::int64_t FactorialDivision(int topFactorial, int divisorFactorial) {
    // Skips the factors that both factorials share: 6 over 4 is 6 * 5 = 30.
    return ProductAbove(divisorFactorial, topFactorial);
}

float GetProbability(int argWantCount, int argNeedCount, int argDeckCount, int argPickCount) {
    if (argNeedCount <= 0) return 1;
    if (argPickCount < argNeedCount) return 0;
    // Counts the picks that hold exactly argNeedCount wanted items, then divides by all possible
    // picks. With 4 wanted in a deck of 10, needing 1 in 2 picks gives 4 * 6 / 45, about 0.53. The
    // product is unsigned so that it wraps instead of overflowing.
    const auto wanted = static_cast<std::uint64_t>(nCr(argWantCount, argNeedCount));
    const auto others =
        static_cast<std::uint64_t>(nCr(argDeckCount - argWantCount, argPickCount - argNeedCount));
    const auto hands = static_cast<std::int64_t>(wanted * others);
    return static_cast<float>(hands) / static_cast<float>(nCr(argDeckCount, argPickCount));
}

} // namespace IntExtensions

namespace LongExtensions {
namespace {

// Korean counts in powers of 10,000. Each is named for its number of digits, or of zeros.
constexpr std::int64_t UNIT_10000 = 10'000;
constexpr int AMOUNT_0_OF_10000 = 4;
constexpr std::int64_t UNIT_5 = UNIT_10000;
constexpr std::int64_t UNIT_9 = UNIT_5 * UNIT_10000;
constexpr std::int64_t UNIT_13 = UNIT_9 * UNIT_10000;
constexpr std::int64_t UNIT_17 = UNIT_13 * UNIT_10000;
// Indexed by the power of 10,000. The longest 64-bit value has 19 digits, which gives index (19 -
// 1) / 4 = 4, the last one here.
constexpr std::array<std::int64_t, 5> UNIT_SIZES{1, UNIT_5, UNIT_9, UNIT_13, UNIT_17};

constexpr std::string_view TEXT_1 = "";
constexpr std::string_view TEXT_4_ZERO = "만";
constexpr std::string_view TEXT_8_ZERO = "억";
constexpr std::string_view TEXT_12_ZERO = "조";
constexpr std::string_view TEXT_16_ZERO = "경";
constexpr std::string_view TEXT_20_ZERO = "해";
// Shares its index with UNIT_SIZES, so both must keep the same order.
constexpr std::array TEXT_UNITS{TEXT_1, TEXT_4_ZERO, TEXT_8_ZERO, TEXT_12_ZERO, TEXT_16_ZERO, TEXT_20_ZERO};

} // namespace

std::string ToStringWithComma(std::int64_t value) {
    return FormatValue(value, "n0");
}

std::string ToStringTextShort(std::int64_t value, const TextFormat* argTextFormat,
                              std::string_view argFixFormat) {
    // A double holds every whole number exactly only up to 2^53, so larger values may be rounded
    // before they are written.
    return DoubleExtensions::ToStringTextShort(static_cast<double>(value), argTextFormat, argFixFormat);
}

std::string ToStringKorean(std::int64_t value) {
    // Zero and negative values leave here too; the loop below would give them an empty text.
    if (value < UNIT_10000) return std::to_string(value);
    std::string text;
    for (std::size_t unit = 0; value > 0; ++unit, value /= UNIT_10000) {
        // Works from the lowest four digits up, putting each group in front and skipping empty
        // ones: 100005000 becomes 1억5000.
        if (const std::int64_t group = value % UNIT_10000)
            text = Format("{0}{1}{2}", group, TEXT_UNITS[unit], text);
    }
    return text;
}

std::string ToStringKoreanShort(std::int64_t value, bool bCeil, int iPrecision) {
    if (value < UNIT_10000) return std::to_string(value);
    // Subtracting 1 keeps 8 digits in 만 and moves 9 digits to 억. With precision 1, 12345678 scales
    // to 12345.678, is floored to 12345 and reads 1234.5만.
    const int unit = (Digits(value) - 1) / AMOUNT_0_OF_10000;
    const float scale = std::pow(10.0f, static_cast<float>(iPrecision));
    const float scaled = scale * static_cast<float>(value) / static_cast<float>(UNIT_SIZES[unit]);
    return Format("{0}{1}", (bCeil ? std::ceil(scaled) : std::floor(scaled)) / scale, TEXT_UNITS[unit]);
}

std::string FromSecondsToText(std::int64_t value, const TimeFormat& format) {
    return FloatExtensions::RemainSecondsToText(static_cast<float>(value), format);
}

int Digits(std::int64_t n) {
    // Starts at 1 so that zero has one digit. Division cuts toward zero, so a negative number
    // works without its sign being removed.
    int digits = 1;
    while ((n /= 10) != 0) ++digits;
    return digits;
}

std::int64_t SafeAdd(std::int64_t a, std::int64_t b) {
    return AddUpToMaximum(a, b);
}
std::int64_t SafeMoneyAdd(std::int64_t a, std::int64_t b) {
    return AddMoney(a, b);
}

} // namespace LongExtensions

namespace FloatExtensions {

std::string ToStringWithComma(float value) {
    return FormatValue(value, "n0");
}

std::string ToStringTextShort(float value, const TextFormat* argTextFormat, std::string_view argFixFormat) {
    return DoubleExtensions::ToStringTextShort(value, argTextFormat, argFixFormat);
}

std::string ToText(int iDays, int iHours, int iMinutes, float fSeconds, const TimeFormat& format) {
    using Unit = TimeFormat::Unit;
    struct WholeUnit {
        Unit unit;
        int count;
        std::string_view picture;
        int smallerUnitsInOne;
    };
    // Must run from largest to smallest, since each row hands its carry to the next.
    const WholeUnit wholeUnits[] = {
        {Unit::DAY, iDays, format.days(), Constants::Time::HOURS_PER_DAY},
        {Unit::HOUR, iHours, format.hours(), Constants::Time::MINUTES_PER_HOUR},
        {Unit::MINUTE, iMinutes, format.minutes(), Constants::Time::SECONDS_PER_MINUTE}};

    std::string text;
    // Zeros show for units up to unitMin and, in a positional format, after any larger unit has
    // been written.
    const auto showsZero = [&](Unit unit) {
        return unit <= format.unitMin() || (format.IsPositional() && !text.empty());
    };

    std::int64_t carry = 0;
    for (const WholeUnit& whole : wholeUnits) {
        const std::int64_t count = std::max<std::int64_t>(whole.count + carry, 0);
        const bool isCarried = whole.unit > format.unitMax();
        // A unit above unitMax is turned into the next smaller one: with hours as the largest, 1
        // day and 2 hours become 1 * 24 + 2 = 26 hours.
        carry = isCarried ? count * whole.smallerUnitsInOne : 0;
        if (!isCarried && (count > 0 || showsZero(whole.unit))) text += FormatValue(count, whole.picture);
    }

    const float seconds = fSeconds + static_cast<float>(carry);
    if (seconds > 0)
        return text + FormatValue(format.ceilSeconds() ? std::ceil(seconds) : seconds, format.seconds());
    return showsZero(Unit::SECOND) ? text + FormatValue(0, format.seconds()) : text;
}

std::string RemainSecondsToText(float value, const TimeFormat& format) {
    // Each call leaves only the remainder in value, so the larger units must go first: 3725 splits
    // into 1 hour, 2 minutes and 5 seconds.
    const int days = SplitOffUnits(value, Constants::Time::SECONDS_PER_DAY);
    const int hours = SplitOffUnits(value, Constants::Time::SECONDS_PER_HOUR);
    const int minutes = SplitOffUnits(value, Constants::Time::SECONDS_PER_MINUTE);
    return ToText(days, hours, minutes, value, format);
}

int RemainSecondsToInt(float value) {
    // Rounding up keeps a countdown at 1 while any fraction remains; 0.2 gives 1 and -3 gives 0.
    return std::max(ToInt(std::ceil(value)), 0);
}

float GetProgress(float current, float min, float max) {
    const float range = std::abs(max - min);
    // An empty range counts as complete here, whereas the double version answers 0.
    return range > 0 ? std::clamp((current - min) / range, 0.0f, 1.0f) : 1.0f;
}

float SafeAdd(float a, float b) {
    return AddUpToMaximum(a, b);
}
float SafeMoneyAdd(float a, float b) {
    return AddMoney(a, b);
}

float MakeMinAngle(float value) {
    // Folds the magnitude first and restores the sign last, so opposite inputs give opposite
    // results. With a round of 360, 270 becomes -90 and -270 becomes 90.
    float angle = std::fmod(std::abs(value), Constants::Angle::ROUND);
    if (angle > Constants::Angle::HALF_ROUND) angle -= Constants::Angle::ROUND;
    return value < 0 ? -angle : angle;
}

} // namespace FloatExtensions

namespace DoubleExtensions {

std::string ToStringWithComma(double value) {
    return FormatValue(value, "n0");
}

std::string ToStringTextShort(double value, const TextFormat* argTextFormat, std::string_view argFixFormat) {
    // Without a text format the number falls back to thousands separators; argFixFormat then wraps
    // either result.
    return Format(argFixFormat, argTextFormat ? argTextFormat->ToString(value) : ToStringWithComma(value));
}

int RemainSecondsToInt(double value) {
    return FloatExtensions::RemainSecondsToInt(static_cast<float>(value));
}

float GetProgress(double current, double min, double max) {
    const double range = std::abs(max - min);
    return range > 0 ? static_cast<float>(std::clamp((current - min) / range, 0.0, 1.0)) : 0.0f;
}

double SafeAdd(double a, double b) {
    return AddUpToMaximum(a, b);
}
double SafeMoneyAdd(double a, double b) {
    return AddMoney(a, b);
}

} // namespace DoubleExtensions
} // namespace halvek
