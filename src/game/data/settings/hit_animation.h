#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

/// How a monster flashes, squashes and shakes when it is hit. Scale and offset spring back elastically.
struct HitAnimation {
    static void Describe(Fields<HitAnimation>& fields) {
        HALVEK_FIELDS(fields, Color, ColorDuration, Scale, ScaleDuration, ScaleAmplitude, ScalePeriod, Shake,
                      ShakeDuration, ShakeAmplitude, ShakePeriod);
    }

    /// Red, green, blue and the tint's weight, from 0 to 255.
    std::array<std::int16_t, 4> Color{};
    float ColorDuration = 0.0f;
    Vector3 Scale{};
    float ScaleDuration = 0.0f;
    float ScaleAmplitude = 0.0f;
    float ScalePeriod = 0.0f;
    Vector3 Shake{};
    float ShakeDuration = 0.0f;
    float ShakeAmplitude = 0.0f;
    float ShakePeriod = 0.0f;
};

} // namespace halvek
