#pragma once

#include <algorithm>
#include <vector>

#include "engine/reflect/fields.h"

namespace halvek {

/// A number that each particle picks for itself. In JSON: one number, or [min, max].
struct FloatRange {
    constexpr FloatRange(float value = 0) : min(value), max(value) {}
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
    FloatRange operator+(float offset) const { return {min + offset, max + offset}; }
    FloatRange& operator*=(float factor) { return *this = *this * factor; }
    bool operator==(const FloatRange&) const = default;

    float min;
    float max;
};

template <>
struct JsonForm<FloatRange> {
    static void Read(FloatRange& range, const Json& json, JsonReader&) {
        if (json.IsNumber()) {
            range = json.AsFloat();
        } else if (json.items().size() == 2) {
            range = {json.items()[0].AsFloat(), json.items()[1].AsFloat()};
        } else {
            throw JsonError("expected a number or [min, max]");
        }
    }
};

/// Evenly spaced stops, read as a curve. What does not change along the curve is worked out once, so that
/// sampling it for every particle costs little.
template <class T>
class Stops {
public:
    /// `otherwise` is the value everywhere when there are no stops.
    Stops(const std::vector<T>& stops, const T& otherwise)
        : _stops(stops.data()),
          _last(static_cast<int>(stops.size()) - 1),
          _lastPlace(static_cast<float>(_last)),
          _constant(_last < 0 ? otherwise : *_stops) {}

    /// The value at `fraction` of the way through.
    T Sample(float fraction) const {
        // With fewer than two stops the curve has the same value everywhere.
        if (_last <= 0) return _constant;
        const float place = fraction * _lastPlace;
        // The stop before `place`, kept to the last stretch; NaN reads as the first.
        const int before =
            place > 0.0f ? (place < _lastPlace - 1.0f ? static_cast<int>(place) : _last - 1) : 0;
        return LerpUnclamped(_stops[before], _stops[before + 1], place - static_cast<float>(before));
    }

private:
    const T* _stops;
    /// -1 without stops.
    int _last;
    float _lastPlace;
    T _constant;
};

/// The value at `fraction` of the way through evenly spaced stops, or `otherwise` when there are none.
template <class T>
T SampleStops(const std::vector<T>& stops, float fraction, const T& otherwise) {
    return Stops<T>(stops, otherwise).Sample(fraction);
}

/// Where particles start, and which way they fly.
enum class EmitterShape {
    /// Outwards in all directions.
    Sphere,
    /// Outwards and upwards.
    Dome,
    /// Outwards in the xy plane, which is that of the screens.
    Circle,
    /// Outwards in the xz plane, which is that of the ground.
    Ring,
    /// From a disc in the xz plane, up to `angle` degrees away from +y.
    Cone,
    /// From inside `box`, along +y.
    Box,
};
HALVEK_ENUM(EmitterShape, Sphere, Dome, Circle, Ring, Cone, Box);

enum class ParticleFacing {
    Camera,
    /// Flat on the ground.
    Ground,
    /// Towards the camera, with the picture's top along the particle's flight.
    Velocity,
    /// Towards the camera, with the picture's top along the object's +z, as a bullet flies.
    Forward,
};
HALVEK_ENUM(ParticleFacing, Camera, Ground, Velocity, Forward);

/// Which scale enlarges an effect: that of the whole tree, or its own object's alone.
enum class ParticleScalingMode { Hierarchy, Local };
HALVEK_ENUM(ParticleScalingMode, Hierarchy, Local);

} // namespace halvek
