/*
 * Implements the `Json` value and leaves only parsing and printing to the nlohmann library.
 * `ParseAs` lets the library's event parser drive a `JsonBuilder`, which assembles the tree
 * directly; `Dump` goes the other way, copying the tree into a library value first. The typed
 * accessors check the kind and report a mismatch through `ThrowExpected`, whereas look-ups by name
 * answer with null for what is missing.
 */
#include "engine/reflect/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace halvek {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Values are copied and freed recursively, so hostile text must not nest at will.
constexpr std::size_t kDeepestJson = 128;

/// Builds a value straight from the parser's events.
class JsonBuilder final : public nlohmann::json_sax<LibraryJson> {
public:
    Json TakeResult() { return std::move(_result); }

    bool null() override { return Add(Json()); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(number_integer_t value) override { return Add(value); }
    // Integers are kept as signed 64-bit, so 9223372036854775807 stays exact while
    // 9223372036854775808 becomes a double.
    bool number_unsigned(number_unsigned_t value) override {
        return std::in_range<std::int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }
    bool number_float(number_float_t value, const string_t&) override { return Add(value); }
    bool string(string_t& value) override { return Add(std::move(value)); }
    // Only BSON has binary values. The bytes are kept as they are and need not be UTF-8.
    bool binary(binary_t& value) override { return Add(std::string(value.begin(), value.end())); }

    bool start_object(std::size_t) override { return Open(Json::Members()); }
    bool start_array(std::size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Adds the member with a null value, which the next `Add` fills in. A repeated name gets a
    // second member, and `Find` then sees the first.
    bool key(string_t& name) override {
        _open.back().members().emplace_back(std::move(name), Json());
        return true;
    }

    // Library messages begin with an identifier in square brackets, which is cut off. Throwing
    // here also means that `ParseAs` has no result to check.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        const std::string_view message = error.what();
        const auto afterErrorId = message.find("] ");
        throw JsonError(std::string(message.substr(afterErrorId == message.npos ? 0 : afterErrorId + 2)));
    }

private:
    bool Add(Json value) {
        if (_open.empty()) {
            _result = std::move(value);
        } else if (_open.back().IsArray()) {
            _open.back().items().push_back(std::move(value));
        } else {
            _open.back().members().back().second = std::move(value);
        }
        return true;
    }

    bool Open(Json container) {
        // 128 containers may be open at once, the outermost included; the 129th is refused.
        if (_open.size() == kDeepestJson) throw JsonError("values are nested too deeply");
        _open.push_back(std::move(container));
        return true;
    }

    // The container must leave the stack before `Add`, which looks at the top for the parent. For
    // `{"a":[1]}` the first `Close` puts `[1]` into member `a`, and the second finds the stack
    // empty and stores the object as the result.
    bool Close() {
        Json container = std::move(_open.back());
        _open.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> _open;
    Json _result;
};

Json ParseAs(std::string_view bytes, LibraryJson::input_format_t format) {
    JsonBuilder builder;
    // The two flags refuse anything after the value and skip comments.
    LibraryJson::sax_parse(bytes.begin(), bytes.end(), &builder, format, true, true);
    return builder.TakeResult();
}

LibraryJson ToLibrary(const Json& json) {
    if (json.IsBool()) return json.AsBool();
    // Must come before the `IsNumber` test, which holds for integers too and would send them
    // through a double.
    if (json.IsInteger()) return json.AsLong();
    if (json.IsNumber()) return json.AsDouble();
    if (json.IsString()) return json.AsString();
    LibraryJson result;
    if (json.IsArray()) {
        result = LibraryJson::array();
        for (const Json& item : json.items()) result.push_back(ToLibrary(item));
    } else if (json.IsObject()) {
        result = LibraryJson::object();
        // Appended directly: looking each name up first takes seconds for a downloaded object of many.
        auto& members = result.get_ref<LibraryJson::object_t&>();
        members.reserve(json.members().size());
        for (const auto& [name, value] : json.members()) members.emplace_back(name, ToLibrary(value));
    }
    return result;
}

// Widening 0.1f directly gives 0.10000000149011612; going through its shortest text, "0.1", gives
// the double 0.1, which prints as it was written.
double ShortestDouble(float value) {
    char text[32];
    double widened = value;
    std::from_chars(text, std::to_chars(std::begin(text), std::end(text), value).ptr, widened);
    return widened;
}

} // namespace

Json::Json() = default;
Json::Json(std::string text) : _value(std::move(text)) {}
Json::Json(Array items) : _value(std::move(items)) {}
Json::Json(Members members) : _value(std::move(members)) {}
Json::Json(double value) : _value(value) {}
Json::Json(float value) : _value(ShortestDouble(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Parse(std::string_view text) {
    return ParseAs(text, LibraryJson::input_format_t::json);
}

Json Json::ParseBson(std::string_view bytes) {
    return ParseAs(bytes, LibraryJson::input_format_t::bson);
}

std::string Json::Dump(bool indented) const {
    // An indent of -1 puts everything on one line. Non-ASCII text is left unescaped, and invalid
    // UTF-8 is replaced where the library would otherwise throw.
    return ToLibrary(*this).dump(indented ? 2 : -1, ' ', false, LibraryJson::error_handler_t::replace);
}

// Does not return, and callers rely on that: `AsLong` dereferences its pointer right after the
// check. Containers are only named and other values cut to 40 bytes, to keep the message short.
void Json::ThrowExpected(std::string_view kind) const {
    const std::string found = IsObject() ? "an object" : IsArray() ? "an array" : Dump().substr(0, 40);
    throw JsonError("expected " + std::string(kind) + ", found " + found);
}

bool Json::AsBool() const {
    if (!IsBool()) ThrowExpected("true or false");
    return std::get<bool>(_value);
}

int Json::AsInt() const {
    const std::int64_t value = AsLong();
    if (!std::in_range<int>(value)) ThrowExpected("a 32-bit integer");
    return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
    if (IsInteger()) return std::get<std::int64_t>(_value);
    const double* real = std::get_if<double>(&_value);
    // Accepts a double with a whole value, so 3.0 reads as 3 and 3.5 throws. NaN fails the
    // comparison with its own truncation, and infinity fails the range test; casting either would
    // be undefined.
    if (!real || *real != std::trunc(*real) || std::abs(*real) >= 0x1p63) ThrowExpected("an integer");
    return static_cast<std::int64_t>(*real);
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // The shortest text of the largest float lies a little above it.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // The largest float is about 3.40282347e38 and its shortest text is 3.4028235e38. The margin
    // lets that through, and the clamp brings it back onto the largest float.
    if (std::abs(value) > kLargest * 1.0000001) ThrowExpected("a single-precision number");
    return static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

double Json::AsDouble() const {
    if (!IsNumber()) ThrowExpected("a number");
    return IsInteger() ? static_cast<double>(std::get<std::int64_t>(_value)) : std::get<double>(_value);
}

const std::string& Json::AsString() const {
    if (!IsString()) ThrowExpected("a string");
    return std::get<std::string>(_value);
}

const Json::Array& Json::items() const {
    if (!IsArray()) ThrowExpected("an array");
    return std::get<Array>(_value);
}

const Json::Members& Json::members() const {
    if (!IsObject()) ThrowExpected("an object");
    return std::get<Members>(_value);
}

Json::Array& Json::items() {
    // Lets a fresh value be filled without first choosing its kind. Any other kind throws below.
    if (IsNull()) _value = Array();
    return const_cast<Array&>(std::as_const(*this).items());
}

Json::Members& Json::members() {
    if (IsNull()) _value = Members();
    return const_cast<Members&>(std::as_const(*this).members());
}

const Json* Json::Find(std::string_view name) const {
    if (!IsObject()) return nullptr;
    for (const auto& member : members()) {
        if (member.first == name) return &member.second;
    }
    return nullptr;
}

Json* Json::Find(std::string_view name) {
    return const_cast<Json*>(std::as_const(*this).Find(name));
}

// A missing name yields a shared null, so `json["a"]["b"]` can be asked without checking that `a`
// exists.
const Json& Json::operator[](std::string_view name) const {
    static const Json nothing;
    const Json* member = Find(name);
    return member ? *member : nothing;
}

// A replaced member keeps its place and a new one goes last. Null becomes an object on the way,
// and any other kind throws.
Json& Json::Set(std::string_view name, Json value) {
    if (Json* member = Find(name)) return *member = std::move(value);
    return members().emplace_back(name, std::move(value)).second;
}

bool Json::Remove(std::string_view name) {
    // `IsObject` is asked first because `members()` would turn null into an object. Every member
    // of that name goes, repeats included.
    return IsObject() &&
           std::erase_if(members(), [name](const auto& member) { return member.first == name; });
}

// Merging `{"a":{"y":2},"b":3}` into `{"a":{"x":1}}` gives `{"a":{"x":1,"y":2},"b":3}`. Arrays are
// replaced, not joined, and a null in the patch is stored as null and does not remove the member.
void Json::Merge(const Json& patch) {
    if (!IsObject() || !patch.IsObject()) {
        *this = patch;
        return;
    }
    for (const auto& [name, value] : patch.members()) {
        if (Json* member = Find(name)) {
            member->Merge(value);
        } else {
            members().emplace_back(name, value);
        }
    }
}

bool Json::operator==(const Json& other) const {
    // An integer and a double are different alternatives of the variant, so 1 and 1.0 would
    // otherwise differ. Two integers skip this and compare exactly.
    if (IsNumber() && other.IsNumber() && IsInteger() != other.IsInteger())
        return AsDouble() == other.AsDouble();
    return _value == other._value;
}

} // namespace halvek
