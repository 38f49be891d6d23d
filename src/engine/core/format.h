#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

// Text for values, the same in every process locale: a comma between thousands, a point before the
// decimals, halves rounded away from zero. A float counts with 7 significant digits, a double with 15.
//
// A number's pattern is one of
//   ""         the shortest text            "n2"  1,234.50        "f2"  1234.50
//   "P1"       12.5%                        "D3"  007             "X2"  0A
// or a picture such as "0.##%", "00:" or "> #,0.#", in which 0 is a digit always written, # one written
// when it matters, a comma between digits groups the thousands, % multiplies by 100, and the rest is copied.

namespace halvek {

std::string FormatNumber(std::int64_t value, std::string_view pattern);
std::string FormatNumber(std::uint64_t value, std::string_view pattern);
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(double value, std::string_view pattern);
/// For a number given exactly: `digits` with the last `decimals` of them behind the point.
std::string FormatDigits(bool negative, std::string_view digits, int decimals, std::string_view pattern);

/// The text of one value. A class takes part through a `ToString` member, an enumeration through a free
/// `ToString` or `HALVEK_ENUM` (else it shows its number), and an empty pointer or optional is the empty
/// text.
template <class T>
std::string FormatValue(const T& value, [[maybe_unused]] std::string_view pattern = {}) {
    if constexpr (std::is_null_pointer_v<T>) {
        return {};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else if constexpr (std::signed_integral<T>) {
        return FormatNumber(std::int64_t{value}, pattern);
    } else if constexpr (std::unsigned_integral<T>) {
        return FormatNumber(std::uint64_t{value}, pattern);
    } else if constexpr (std::floating_point<T>) {
        return FormatNumber(value, pattern);
    } else if constexpr (requires { value.ToString(pattern); }) {
        return value.ToString(pattern);
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (requires { ToString(value); }) {
            if (pattern.empty()) return std::string(ToString(value));
        } else if constexpr (requires { EnumName(value); }) {
            if (pattern.empty()) return EnumName(value);
        }
        return FormatNumber(static_cast<std::int64_t>(value), pattern);
    } else {
        return value ? FormatValue(*value, pattern) : std::string();
    }
}

/// One argument of a composite format. It refers to its value, so it must not outlive it.
class FormatArgument {
public:
    template <class T>
    FormatArgument(const T& value)
        : _value(&value), _format([](const void* held, std::string_view pattern) {
              return FormatValue(*static_cast<const T*>(held), pattern);
          }) {}

    std::string Text(std::string_view pattern) const { return _format(_value, pattern); }

private:
    const void* _value;
    std::string (*_format)(const void*, std::string_view);
};

/// `Format` for a list of arguments that is put together at run time.
std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills each "{index}" or "{index:pattern}" with that argument; "{{" and "}}" are single braces.
/// Formats come from translated text, so a place that is malformed or has no argument is copied as it stands.
template <class... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments) {
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return FormatList(format, list);
}

} // namespace halvek
