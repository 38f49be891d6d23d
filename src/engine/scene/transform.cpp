#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include <bit>
#include <cstdint>

namespace halvek {
namespace {

/// An axis that a parent has flattened cannot be undone, and reads as 0.
Vector3 Unscale(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

/// True of most parents, the pools among them, and then the costly part of a conversion can be skipped.
/// Tested on the bits in one go, which says the same: only the two zeros equal 0, and one pattern equals 1.
bool OnlyShifts(const Quaternion& rotation, const Vector3& scale) {
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    constexpr std::uint32_t kOne = std::bit_cast<std::uint32_t>(1.0f);
    const std::uint32_t turned = (bits(rotation.x) | bits(rotation.y) | bits(rotation.z)) << 1;
    const std::uint32_t stretched = (bits(scale.x) ^ kOne) | (bits(scale.y) ^ kOne) | (bits(scale.z) ^ kOne);
    return (turned | stretched) == 0;
}

} // namespace

void Transform::Describe(Fields<Transform>& fields) {
    HALVEK_FIELDS(fields, _position, _rotation, _scale);
}

Vector3 Transform::position() const {
    const Transform* above = parent();
    return above ? above->TransformPoint(localPosition()) : localPosition();
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* above = parent();
    SetLocalPosition(above ? above->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    const Transform* above = parent();
    return above ? above->rotation() * _rotation : _rotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* above = parent();
    _rotation = glm::normalize(above ? glm::conjugate(above->rotation()) * rotation : rotation);
}

Vector3 Transform::worldScale() const {
    const Transform* above = parent();
    return above ? above->worldScale() * _scale : _scale;
}

void Transform::SetWorldScale(const Vector3& scale) {
    const Transform* above = parent();
    _scale = above ? Unscale(scale, above->worldScale()) : scale;
}

Transform::WorldPlacement Transform::worldPlacement() const {
    WorldPlacement placement{localPosition(), _rotation, _scale};
    if (const Transform* above = parent()) {
        above->PlaceInWorld(placement);
        placement.rotation = placement.rotation * _rotation;
        placement.scale = placement.scale * _scale;
    }
    return placement;
}

void Transform::PlaceInWorld(WorldPlacement& placement) const {
    // The point is taken up the tree on the way there, as `TransformPoint` does; the rotations and scales are
    // multiplied on the way back, from the top down, as `rotation` and `worldScale` do.
    if (!OnlyShifts(_rotation, _scale)) placement.position = _rotation * (_scale * placement.position);
    placement.position += localPosition();
    if (const Transform* above = parent()) {
        above->PlaceInWorld(placement);
        placement.rotation = placement.rotation * _rotation;
        placement.scale = placement.scale * _scale;
    } else {
        placement.rotation = _rotation;
        placement.scale = _scale;
    }
}

void Transform::LookAt(const Vector3& target) {
    const Vector3 direction = Normalized(target - position());
    if (direction != Vector3()) SetRotation(LookRotation(direction));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    for (const Transform* at = this; at; at = at->parent()) {
        if (!OnlyShifts(at->_rotation, at->_scale)) local = at->_rotation * (at->_scale * local);
        local += at->localPosition();
    }
    return local;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    if (const Transform* above = parent()) world = above->InverseTransformPoint(world);
    world -= localPosition();
    return OnlyShifts(_rotation, _scale) ? world : Unscale(glm::conjugate(_rotation) * world, _scale);
}

Matrix4 Transform::LocalMatrixAt(const Vector3& position) const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    return {Vector4(axes[0] * _scale.x, 0.0f), Vector4(axes[1] * _scale.y, 0.0f),
            Vector4(axes[2] * _scale.z, 0.0f), Vector4(position, 1.0f)};
}

Matrix4 Transform::LocalToWorld() const {
    const Transform* above = parent();
    return above ? above->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

} // namespace halvek
