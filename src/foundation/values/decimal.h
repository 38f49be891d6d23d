#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace halvek {

/// A 128-bit decimal number: a signed 96-bit integer with up to 28 of its digits behind the point.
/// A result that does not fit throws `std::overflow_error`.
class Decimal {
public:
    constexpr Decimal() = default;
    constexpr Decimal(std::int64_t whole) : Decimal(whole, 0) {}
    /// `Decimal(150, 2)` is 1.50.
    constexpr Decimal(std::int64_t digits, int decimals)
        : _low(digits < 0 ? 0 - static_cast<std::uint64_t>(digits) : digits),
          _decimals(static_cast<std::uint16_t>(decimals)),
          _negative(digits < 0) {
        if (decimals < 0 || decimals > MOST_DECIMALS) ThrowOverflow();
    }
    Decimal(std::floating_point auto) = delete;

    /// Cuts toward zero.
    template <std::integral T>
    explicit operator T() const {
        const Wide whole = Whole();
        if (static_cast<T>(whole) != whole) ThrowOverflow();
        return static_cast<T>(whole);
    }
    explicit operator float() const;
    explicit operator double() const;

    Decimal operator-() const;
    friend Decimal operator+(Decimal a, Decimal b) { return Sum(a, b); }
    friend Decimal operator-(Decimal a, Decimal b) { return Sum(a, -b); }

    /// By value: 1.0 equals 1.00.
    friend std::weak_ordering operator<=>(Decimal a, Decimal b) { return Compare(a, b); }
    friend bool operator==(Decimal a, Decimal b) { return Compare(a, b) == 0; }

    std::string ToString(std::string_view format = {}) const;

private:
    __extension__ using Wide = __int128;
    static constexpr int MOST_DECIMALS = 28;

    [[noreturn]] static void ThrowOverflow();
    static Decimal Sum(Decimal a, Decimal b);
    static std::weak_ordering Compare(Decimal a, Decimal b);

    Wide Digits() const;
    Wide Whole() const;
    /// What stands behind the point, as that many digits.
    Wide Fraction(int decimals) const;

    std::uint64_t _low = 0;
    std::uint32_t _high = 0;
    std::uint16_t _decimals = 0;
    std::uint16_t _negative = 0;
};

} // namespace halvek

template <>
struct std::hash<halvek::Decimal> {
    std::size_t operator()(halvek::Decimal value) const {
        return std::hash<double>()(static_cast<double>(value));
    }
};
