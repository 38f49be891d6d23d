/*
 * Does the arithmetic, comparison and text conversion of decimals in 128-bit integers. Digits
 * joins the stored 96 bits with their sign, and Whole and Fraction split that number at the point.
 * Sum and Compare work on the two parts, because a full 96-bit number scaled up by 28 decimals
 * would not fit in 128 bits. Conversions to floating point go through the text form.
 */
#include "foundation/values/decimal.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "engine/core/format.h"

namespace halvek {
namespace {

__extension__ using WideInt = __int128;

constexpr WideInt DECIMAL_DIGITS_LIMIT = WideInt{1} << 96;

constexpr WideInt PowerOfTen(int exponent) {
    return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1);
}
constexpr WideInt Magnitude(WideInt value) {
    return value < 0 ? -value : value;
}

// Rounds halves away from zero by adding half the divisor, with the value's sign, before the
// truncating division: 25 by 10 is 30 / 10 = 3, and -25 gives -3.
WideInt DivideRounded(WideInt value, WideInt divisor) {
    return (value + (value < 0 ? -divisor : divisor) / 2) / divisor;
}

template <class Real>
Real NearestReal(const std::string& text) {
    Real value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

void Decimal::ThrowOverflow() {
    throw std::overflow_error("The decimal value does not fit.");
}

Decimal::Wide Decimal::Digits() const {
    const Wide magnitude = Wide{_high} << 64 | _low;
    return _negative ? -magnitude : magnitude;
}

Decimal::Wide Decimal::Whole() const {
    return Digits() / PowerOfTen(_decimals);
}

// Keeps the sign: Decimal(-150, 2) has Whole -1 and Fraction(2) -50. `decimals` must not be below
// `_decimals`, or PowerOfTen would get a negative exponent and never reach its end.
Decimal::Wide Decimal::Fraction(int decimals) const {
    return Digits() % PowerOfTen(_decimals) * PowerOfTen(decimals - _decimals);
}

Decimal::operator float() const {
    return NearestReal<float>(ToString());
}
Decimal::operator double() const {
    return NearestReal<double>(ToString());
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated._negative = !_negative;
    return negated;
}

Decimal Decimal::Sum(Decimal a, Decimal b) {
    const int exactDecimals = std::max(a._decimals, b._decimals);
    const Wide whole = a.Whole() + b.Whole();
    // The parts may differ in sign. For 1.5 - 0.75 the whole is 1 and the fraction 50 - 75 = -25,
    // so the digits are 100 - 25 = 75 with two decimals.
    const Wide fraction = a.Fraction(exactDecimals) + b.Fraction(exactDecimals);

    // Decimals are given up one by one until the digits fit.
    for (int decimals = exactDecimals; decimals >= 0; --decimals) {
        // Tested before multiplying, so that the product stays within 128 bits. The 2 leaves room
        // for fractions of the opposite sign, which together take away less than two wholes.
        if (Magnitude(whole) > DECIMAL_DIGITS_LIMIT / PowerOfTen(decimals) + 2) continue;
        const Wide digits =
            whole * PowerOfTen(decimals) + DivideRounded(fraction, PowerOfTen(exactDecimals - decimals));
        if (Magnitude(digits) >= DECIMAL_DIGITS_LIMIT) continue;

        Decimal sum(0, decimals);
        sum._low = static_cast<std::uint64_t>(Magnitude(digits));
        sum._high = static_cast<std::uint32_t>(Magnitude(digits) >> 64);
        sum._negative = digits < 0;
        return sum;
    }
    ThrowOverflow();
}

std::weak_ordering Decimal::Compare(Decimal a, Decimal b) {
    if (a.Whole() != b.Whole()) return a.Whole() <=> b.Whole();
    return a.Fraction(MOST_DECIMALS) <=> b.Fraction(MOST_DECIMALS);
}

std::string Decimal::ToString(std::string_view format) const {
    const std::string allDecimals = fmt::format("f{}", _decimals);
    return FormatDigits(_negative, fmt::format("{}", Magnitude(Digits())), _decimals,
                        format.empty() ? allDecimals : format);
}

} // namespace halvek
