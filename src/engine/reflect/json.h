#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace halvek {

/// Text that is not JSON, or JSON that does not have the shape asked of it.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A JSON value. Members keep their order, and integers never pass through a double.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t) : Json() {}
    Json(const char* text) : Json(std::string(text)) {}
    Json(std::string text);
    Json(Array items);
    Json(Members members);
    template <std::integral T>
    Json(T value) : Json() {
        _value = static_cast<std::conditional_t<std::same_as<T, bool>, bool, std::int64_t>>(value);
    }
    Json(double value);
    /// Keeps the shortest decimal that reads back as `value`: 0.1f is written "0.1".
    Json(float value);

    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Comments are allowed. Throws `JsonError` with the line and column.
    static Json Parse(std::string_view text);
    static Json ParseBson(std::string_view bytes);
    std::string Dump(bool indented = false) const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(_value); }
    bool IsBool() const { return std::holds_alternative<bool>(_value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(_value); }
    bool IsNumber() const { return IsInteger() || std::holds_alternative<double>(_value); }
    bool IsString() const { return std::holds_alternative<std::string>(_value); }
    bool IsArray() const { return std::holds_alternative<Array>(_value); }
    bool IsObject() const { return std::holds_alternative<Members>(_value); }

    // Each of these throws `JsonError` when the value is of another kind or out of range.
    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsLong() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& items() const;
    const Members& members() const;

    /// A null value becomes an empty array or object.
    Array& items();
    Members& members();

    /// The member of that name, or null when there is none or this is no object.
    const Json* Find(std::string_view name) const;
    Json* Find(std::string_view name);

    /// The member of that name, or a null value.
    const Json& operator[](std::string_view name) const;

    /// Adds or replaces a member.
    Json& Set(std::string_view name, Json value);
    bool Remove(std::string_view name);

    /// Lays `patch` over this value: objects merge member by member, and anything else replaces.
    void Merge(const Json& patch);

    bool operator==(const Json& other) const;

private:
    [[noreturn]] void ThrowExpected(std::string_view kind) const;

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};

} // namespace halvek
