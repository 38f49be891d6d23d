#pragma once

#include "engine/math/lanes.h"
#include "engine/math/quaternion.h"

namespace halvek {

/// A point or direction with its three coordinates side by side in `Lanes`, so that the corners of a
/// particle's quad are worked out a vector at a time. Each lane does to its coordinate what the scalar
/// operations of glm do, in the same order, so the results are the same to the bit.
class ParticleLanes {
public:
    explicit ParticleLanes(const Vector3& v) : _lanes{v.x, v.y, v.z, 0.0f} {}
    explicit ParticleLanes(float s) : _lanes{s, s, s, s} {}

    /// Lanes as they stand, the fourth among them. No operation here moves the fourth lane into another, so
    /// it may hold anything without changing the three of the coordinates.
    static ParticleLanes Of(Lanes lanes) { return ParticleLanes(lanes); }

    Vector3 ToVector() const { return {_lanes[0], _lanes[1], _lanes[2]}; }
    Lanes lanes() const { return _lanes; }

    ParticleLanes operator+(ParticleLanes other) const { return ParticleLanes(_lanes + other._lanes); }
    ParticleLanes operator-(ParticleLanes other) const { return ParticleLanes(_lanes - other._lanes); }
    ParticleLanes operator*(ParticleLanes other) const { return ParticleLanes(_lanes * other._lanes); }
    ParticleLanes operator*(float factor) const { return *this * ParticleLanes(factor); }

    /// As `glm::cross(*this, other)`.
    ParticleLanes Cross(ParticleLanes other) const { return YZX() * other.ZXY() - other.YZX() * ZXY(); }

    /// As `rotation * *this`, where `axis` holds the rotation's x, y and z.
    ParticleLanes TurnedBy(ParticleLanes axis, float w) const {
        const ParticleLanes across = axis.Cross(*this);
        const ParticleLanes twice = axis.Cross(across);
        return *this + (across * w + twice) * 2.0f;
    }

    /// As `glm::conjugate(rotation) * *this`.
    ParticleLanes TurnedBackBy(const Quaternion& rotation) const {
        return TurnedBy(ParticleLanes(Vector3(-rotation.x, -rotation.y, -rotation.z)), rotation.w);
    }

private:
    explicit ParticleLanes(Lanes lanes) : _lanes(lanes) {}

    ParticleLanes YZX() const { return ParticleLanes(__builtin_shufflevector(_lanes, _lanes, 1, 2, 0, 3)); }
    ParticleLanes ZXY() const { return ParticleLanes(__builtin_shufflevector(_lanes, _lanes, 2, 0, 1, 3)); }

    Lanes _lanes;
};

} // namespace halvek
