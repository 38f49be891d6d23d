#pragma once

#include <span>
#include <string>
#include <string_view>

namespace halvek {

/// A way to shorten large amounts with a unit, as in "1.5K". It refers to its units and does not copy them.
class TextFormat {
public:
    struct Unit {
        double size = 1;
        std::string_view text;
    };

    static const TextFormat EnglishShort;
    static const TextFormat English;
    static const TextFormat EnglishNoFloat;
    static const TextFormat Korean;

    /// `units` run from the smallest to the largest.
    constexpr explicit TextFormat(std::span<const Unit> units, int precision = 2, bool isCeil = false)
        : m_arrUnits(units), m_iPrecision(precision), m_bCeil(isCeil) {}

    std::string ToString(double argValue) const;

    /// Thousands separators and at most `argPrecision` decimals.
    static std::string ToStringWithComma(double argValue, int argPrecision);

private:
    static const Unit englishShortUnits[];
    static const Unit englishUnits[];
    static const Unit koreanUnits[];

    std::span<const Unit> m_arrUnits;
    int m_iPrecision;
    bool m_bCeil;
};

} // namespace halvek
