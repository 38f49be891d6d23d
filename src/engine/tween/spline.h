#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace halvek {

/// A smooth (Catmull-Rom) curve through points, walked at an even pace.
class Spline {
public:
    /// Needs at least one point.
    explicit Spline(std::span<const Vector3> points);

    /// The point that lies `fraction` of the curve's length along it, stopping at the ends.
    Vector3 At(float fraction) const;

private:
    struct Sample {
        Vector3 point;
        float distance;
    };

    std::vector<Sample> _samples;
};

} // namespace halvek
