#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/reflect/json_mapping.h"

namespace halvek {

class DateTime;
class TimeSpan;

/// Specialise this, in the type's own header, to give it a JSON form other than an object of its fields.
/// `Write` may be left out.
template <class T>
struct JsonForm {};

template <class T>
concept HasJsonForm = requires(T& value, const Json& json, JsonReader& reader) {
    JsonForm<T>::Read(value, json, reader);
};

/// [x, y, z]: missing components are 0, further ones are dropped.
template <glm::length_t N, class Scalar>
struct JsonForm<glm::vec<N, Scalar>> {
    static void Read(glm::vec<N, Scalar>& value, const Json& json, JsonReader& reader) {
        value = glm::vec<N, Scalar>(0);
        glm::length_t index = 0;
        for (const Json& item : json.items()) {
            Scalar component{};
            reader.Read(component, item);
            if (index < N) value[index++] = component;
        }
    }
    static Json Write(const glm::vec<N, Scalar>& value) {
        Json::Array items;
        for (glm::length_t i = 0; i < N; ++i) items.emplace_back(value[i]);
        return items;
    }
};

/// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
template <>
struct JsonForm<Color> {
    static void Read(Color& value, const Json& json, JsonReader& reader);
    static Json Write(const Color& value);
};

/// [x, y, width, height].
template <>
struct JsonForm<Rect> {
    static void Read(Rect& value, const Json& json, JsonReader& reader);
    static Json Write(const Rect& value);
};

/// "hh:mm:ss", with days in front as in "1.02:00:00".
template <>
struct JsonForm<TimeSpan> {
    static void Read(TimeSpan& value, const Json& json, JsonReader& reader);
    static Json Write(const TimeSpan& value);
};

/// The number of its ticks.
template <>
struct JsonForm<DateTime> {
    static void Read(DateTime& value, const Json& json, JsonReader& reader);
    static Json Write(const DateTime& value);
};

/// Kept as it stands, for whoever knows its shape.
template <>
struct JsonForm<Json> {
    static void Read(Json& value, const Json& json, JsonReader&) { value = json; }
    static Json Write(const Json& value) { return value; }
};

} // namespace halvek
