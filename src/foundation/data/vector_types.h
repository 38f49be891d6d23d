#pragma once

#include <span>
#include <stdexcept>
#include <vector>

#include "engine/reflect/json_form.h"

namespace halvek {

/// A vector as data files hold it. It converts to and from the maths vector of its shape, and checks its
/// index.
template <glm::length_t N, class Scalar>
struct DataVector : glm::vec<N, Scalar> {
    using Maths = glm::vec<N, Scalar>;
    using Maths::Maths;

    constexpr DataVector() = default;
    constexpr DataVector(const Maths& vector) : Maths(vector) {}

    Scalar& operator[](int index) { return Maths::operator[](Checked(index)); }
    Scalar operator[](int index) const { return Maths::operator[](Checked(index)); }

private:
    static int Checked(int index) {
        if (index < 0 || index >= N) throw std::out_of_range("The vector has no such component.");
        return index;
    }
};

using Vector2f = DataVector<2, float>;
using Vector2i = DataVector<2, int>;
using Vector3f = DataVector<3, float>;
using Vector3i = DataVector<3, int>;

template <glm::length_t N, class Scalar>
struct JsonForm<DataVector<N, Scalar>> : JsonForm<glm::vec<N, Scalar>> {};

/// The array form of one vector type, [x, y] or [x, y, z], for use outside a described class.
template <class Vector>
struct VectorJsonConverter {
    template <class T>
    static constexpr bool CanConvert() {
        return std::same_as<T, Vector> || std::same_as<T, std::optional<Vector>>;
    }

    static Json WriteJson(const Vector& value) { return JsonForm<Vector>::Write(value); }

    /// None for anything but an array.
    static std::optional<Vector> ReadJson(const Json& json) {
        return json.IsArray() ? std::optional(FromJson<Vector>(json)) : std::nullopt;
    }
};

using Vector2iJsonConverter = VectorJsonConverter<Vector2i>;
using Vector2fJsonConverter = VectorJsonConverter<Vector2f>;
using Vector3iJsonConverter = VectorJsonConverter<Vector3i>;
using Vector3fJsonConverter = VectorJsonConverter<Vector3f>;
using Vector2IntJsonConverter = VectorJsonConverter<Vector2Int>;
using Vector2JsonConverter = VectorJsonConverter<Vector2>;
using Vector3IntJsonConverter = VectorJsonConverter<Vector3Int>;
using Vector3JsonConverter = VectorJsonConverter<Vector3>;

namespace VectorExtensions {

inline Vector2 ToVector2(const Vector2f& vector) {
    return vector;
}
inline Vector3 ToVector3(const Vector3f& vector) {
    return vector;
}
inline Vector3f ToVector3f(const Vector3& vector) {
    return vector;
}
inline std::vector<Vector3> ToVector3Array(std::span<const Vector3f> vectors) {
    return {vectors.begin(), vectors.end()};
}

} // namespace VectorExtensions
} // namespace halvek
