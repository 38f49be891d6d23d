#include "engine/core/format.h"

#include "engine/core/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>

namespace halvek {
namespace {

constexpr int FLOAT_DIGITS = 7;
constexpr int DOUBLE_DIGITS = 15;
constexpr int DEFAULT_DECIMALS = 2;
constexpr int PERCENT_SHIFT = 2;
constexpr std::string_view DIGIT_PLACES = "0#";

/// A number as decimal digits, so that rounding sees what a reader sees and 64-bit integers stay exact.
struct DigitString {
    bool negative = false;
    std::string digits;
    /// How many digits stand before the point; may lie outside `digits`.
    int point = 0;

    int Count() const { return static_cast<int>(digits.size()); }
    char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    void RoundTo(int decimals) {
        const int kept = point + decimals;
        const bool roundsUp = At(kept) >= '5';
        digits.resize(std::clamp(kept, 0, Count()));
        if (roundsUp) Increment();
        if (digits.find_first_not_of('0') == std::string::npos) *this = {};
    }

    void Increment() {
        while (digits.ends_with('9')) digits.pop_back();
        if (!digits.empty()) {
            ++digits.back();
        } else {
            digits = "1";
            ++point;
        }
    }

    std::string WholePart(int fewestDigits) const {
        std::string whole;
        for (int index = std::min(0, point - fewestDigits); index < point; ++index) whole += At(index);
        return whole;
    }

    std::string Fraction(int fewestDigits, int mostDigits) const {
        std::string fraction;
        for (int index = 0; index < mostDigits; ++index) fraction += At(point + index);
        while (std::ssize(fraction) > fewestDigits && fraction.ends_with('0')) fraction.pop_back();
        return fraction;
    }
};

struct NumberLayout {
    std::string_view prefix;
    std::string_view suffix;
    int fewestWholeDigits = 1;
    int fewestDecimals = 0;
    int mostDecimals = 0;
    int shift = 0;
    bool grouped = false;
};

/// A letter with an optional count, such as "n0".
struct StandardPattern {
    char letter;
    std::optional<int> count;
};

std::optional<int> ParseWholeCount(std::string_view text) {
    return text.starts_with('-') ? std::nullopt : ParseExact<int>(text);
}

std::optional<StandardPattern> ParseStandardPattern(std::string_view pattern) {
    constexpr std::string_view LETTERS = "nNfFpPdDxX";
    if (pattern.empty() || pattern.size() > 3 || LETTERS.find(pattern[0]) == LETTERS.npos)
        return std::nullopt;
    const std::optional<int> count = ParseWholeCount(pattern.substr(1));
    if (pattern.size() > 1 && !count) return std::nullopt;
    return StandardPattern{pattern[0], count};
}

NumberLayout LayoutOfStandard(StandardPattern pattern) {
    const int decimals = pattern.count.value_or(DEFAULT_DECIMALS);
    NumberLayout layout{.fewestDecimals = decimals, .mostDecimals = decimals};
    switch (pattern.letter) {
        case 'f':
        case 'F': return layout;
        case 'p':
        case 'P':
            layout.suffix = "%";
            layout.shift = PERCENT_SHIFT;
            [[fallthrough]];
        case 'n':
        case 'N': layout.grouped = true; return layout;
        default: return {.fewestWholeDigits = std::max(1, pattern.count.value_or(1))};
    }
}

int CountPlaces(std::string_view picture) {
    return static_cast<int>(std::ranges::count_if(picture, [](char c) { return c == '0' || c == '#'; }));
}

/// Only the first run of places holds the number, so that a picture may end in "{0}" for a later format.
NumberLayout LayoutOfPicture(std::string_view picture) {
    std::size_t begin = picture.find_first_of(DIGIT_PLACES);
    if (begin > 0 && picture[begin - 1] == '.') --begin;
    const std::size_t run = std::min(picture.find_first_not_of("0#,.", begin), picture.size());
    const std::size_t end = picture.find_last_of(DIGIT_PLACES, run - 1) + 1;

    const std::string_view places = picture.substr(begin, end - begin);
    const std::string_view whole = places.substr(0, places.find('.'));
    const std::string_view fraction = places.substr(whole.size());
    return {.prefix = picture.substr(0, begin),
            .suffix = picture.substr(end),
            .fewestWholeDigits = CountPlaces(whole.substr(std::min(whole.find('0'), whole.size()))),
            .fewestDecimals = CountPlaces(fraction.substr(0, fraction.rfind('0') + 1)),
            .mostDecimals = CountPlaces(fraction),
            .shift = PERCENT_SHIFT * static_cast<int>(std::ranges::count(picture, '%')),
            .grouped = whole.find(',') != whole.npos};
}

std::string WriteDigits(DigitString number, const NumberLayout& layout) {
    number.point += layout.shift;
    number.RoundTo(layout.mostDecimals);

    std::string whole = number.WholePart(layout.fewestWholeDigits);
    for (auto place = std::ssize(whole) - 3; layout.grouped && place > 0; place -= 3)
        whole.insert(place, ",");
    const std::string fraction = number.Fraction(layout.fewestDecimals, layout.mostDecimals);
    return fmt::format("{}{}{}{}{}{}", number.negative ? "-" : "", layout.prefix, whole,
                       fraction.empty() ? "" : ".", fraction, layout.suffix);
}

std::string FormatDigitString(const DigitString& number, std::string_view pattern) {
    if (pattern.empty())
        return WriteDigits(number, {.mostDecimals = std::max(0, number.Count() - number.point)});
    if (const auto standard = ParseStandardPattern(pattern))
        return WriteDigits(number, LayoutOfStandard(*standard));
    if (pattern.find_first_of(DIGIT_PLACES) == pattern.npos) return std::string(pattern);
    return WriteDigits(number, LayoutOfPicture(pattern));
}

std::string FormatReal(double value, int significantDigits, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (pattern.empty()) return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);

    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
    const std::size_t exponent = scientific.find('e');
    return FormatDigitString({.negative = value < 0,
                              .digits = scientific[0] + scientific.substr(2, exponent - 2),
                              .point = std::stoi(scientific.substr(exponent + 1)) + 1},
                             pattern);
}

std::string FormatInteger(bool negative, std::uint64_t bits, std::string_view pattern) {
    if (const auto standard = ParseStandardPattern(pattern)) {
        if (standard->letter == 'X') return fmt::format("{:0{}X}", bits, standard->count.value_or(1));
        if (standard->letter == 'x') return fmt::format("{:0{}x}", bits, standard->count.value_or(1));
    }
    return FormatDigits(negative, std::to_string(negative ? 0 - bits : bits), 0, pattern);
}

/// `place` is what stands between a pair of braces.
std::optional<std::string> FillPlace(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const std::optional<int> index = ParseWholeCount(place.substr(0, colon));
    if (!index || *index >= std::ssize(arguments)) return std::nullopt;
    return arguments[*index].Text(colon == place.npos ? std::string_view() : place.substr(colon + 1));
}

} // namespace

std::string FormatNumber(std::int64_t value, std::string_view pattern) {
    return FormatInteger(value < 0, static_cast<std::uint64_t>(value), pattern);
}

std::string FormatNumber(std::uint64_t value, std::string_view pattern) {
    return FormatInteger(false, value, pattern);
}
std::string FormatNumber(float value, std::string_view pattern) {
    return FormatReal(value, FLOAT_DIGITS, pattern);
}
std::string FormatNumber(double value, std::string_view pattern) {
    return FormatReal(value, DOUBLE_DIGITS, pattern);
}

std::string FormatDigits(bool negative, std::string_view digits, int decimals, std::string_view pattern) {
    return FormatDigitString({negative, std::string(digits), static_cast<int>(digits.size()) - decimals},
                             pattern);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string text;
    while (!format.empty()) {
        const bool escaped = format.starts_with("{{") || format.starts_with("}}");
        const std::size_t close = !escaped && format.front() == '{' ? format.find('}') : format.npos;
        const auto filled =
            close == format.npos ? std::nullopt : FillPlace(format.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            format.remove_prefix(escaped ? 2 : 1);
        }
    }
    return text;
}

} // namespace halvek
