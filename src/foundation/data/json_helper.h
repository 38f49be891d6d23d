#pragma once

#include <variant>

#include "engine/reflect/fields.h"
#include "foundation/util/bytes.h"

namespace halvek {

class JsonSerializationBinder;

enum class Formatting { None, Indented };

struct JsonSerializerSettings {
    const JsonSerializationBinder* binder = nullptr;
    /// When writing, members that hold their type's default are left out.
    bool omitDefaults = false;
};

/// JSON to and from described values, with the settings that all data files share. Members that a class lacks
/// are ignored, and those that the text lacks keep what they hold. Failures throw `JsonError`.
class JsonHelper {
public:
    /// Nothing, JSON text, or binary JSON (BSON).
    using Data = std::variant<std::monostate, std::string_view, ByteView>;

    static const JsonSerializerSettings SerializerSettings;
    static const JsonSerializerSettings DeserializerSettings;

    template <class T>
    static std::string SerializeObject(const T& value, Formatting formatting = Formatting::None,
                                       const JsonSerializerSettings& settings = SerializerSettings) {
        return Write({const_cast<T*>(&value), &TypeOf<T>()}, settings)
            .Dump(formatting == Formatting::Indented);
    }

    /// Ask for a `shared_ptr` where the text may be null or name a derived class.
    template <class T>
    static T DeserializeObject(std::string_view text,
                               const JsonSerializerSettings& settings = DeserializerSettings) {
        T value{};
        PopulateObject(text, value, settings);
        return value;
    }

    template <class T>
    static std::optional<T> DeserializeObjectFromData(
        const Data& data, const JsonSerializerSettings& settings = DeserializerSettings) {
        if (const auto* text = std::get_if<std::string_view>(&data))
            return DeserializeObject<T>(RemoveLineComment(*text));
        if (std::holds_alternative<std::monostate>(data)) return std::nullopt;
        T value{};
        PopulateObjectFromData(data, value, settings);
        return value;
    }

    template <class T>
    static void PopulateObject(std::string_view text, T& target,
                               const JsonSerializerSettings& settings = DeserializerSettings) {
        Read({&target, &TypeOf<T>()}, text, settings);
    }

    template <class T>
    static void PopulateObjectFromData(const Data& data, T& target,
                                       const JsonSerializerSettings& settings = DeserializerSettings) {
        Read({&target, &TypeOf<T>()}, data, settings);
    }

    /// Cuts each "//" outside a string, with the rest of its line, down to one line feed.
    static std::string RemoveLineComment(std::string_view text);

private:
    static Json Write(AnyValue value, const JsonSerializerSettings& settings);
    static void Read(AnyValue target, const Data& data, const JsonSerializerSettings& settings);
};

} // namespace halvek
