#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace halvek {
namespace {

/// An axis that a parent has flattened cannot be undone, and reads as 0.
Vector3 Unscale(const Vector3& value, const Vector3& scale) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(value.x, scale.x), divide(value.y, scale.y), divide(value.z, scale.z)};
}

/// A float as its bits, so that a test tells the zeros apart and needs no comparison of floats. Copied from
/// where the float lies, so that the bits are loaded as an integer: taken by value, a float loaded along with
/// its neighbours for the arithmetic went through memory again to be tested.
std::uint32_t Bits(const float& value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}
constexpr std::uint32_t kOneBits = std::bit_cast<std::uint32_t>(1.0f);

/// True of most parents, the pools among them, and then the costly part of a conversion can be skipped.
/// Tested on the bits in one go, which says the same: only the two zeros equal 0, and one pattern equals 1.
bool OnlyShifts(const Quaternion& rotation, const Vector3& scale) {
    const std::uint32_t turned = (Bits(rotation.x) | Bits(rotation.y) | Bits(rotation.z)) << 1;
    const std::uint32_t stretched =
        (Bits(scale.x) ^ kOneBits) | (Bits(scale.y) ^ kOneBits) | (Bits(scale.z) ^ kOneBits);
    return (turned | stretched) == 0;
}

/// Changes of placement anywhere, counted from 1 so that a stamp of 0 means nothing was worked out.
constinit std::uint64_t s_changes = 1;

} // namespace

// Whole cache lines of the store, which the layout of the fields counts on.
static_assert(sizeof(Transform) % 64 == 0, "a transform is laid out in whole cache lines");

void Transform::Describe(Fields<Transform>& fields) {
    HALVEK_FIELDS(fields, _position, _rotation, _scale);
}

Vector3 Transform::WorkOutPosition() const {
    // The point is taken up the tree as `TransformPoint` does; an ancestor's own position does not help.
    Vector3 point = OwnPosition();
    bool derived = _derivesPosition;
    for (const Transform* at = parent(); at; at = at->parent()) {
        if (!OnlyShifts(at->_rotation, at->_scale)) point = at->_rotation * (at->_scale * point);
        point += at->OwnPosition();
        derived |= at->_derivesPosition;
    }
    if (derived) return point;
    _worldPosition = point;
    _positionStamp = s_changes;
    return point;
}

void Transform::SetPosition(const Vector3& position) {
    const Transform* above = parent();
    if (!above) return SetLocalPosition(position);
    // Only a plain transform derives no position, and its own call needs no look at its class, which lies
    // on a cache line that a move reads nothing else from.
    if (!_derivesPosition) return Transform::SetLocalPosition(above->InverseTransformPoint(position));
    // A rectangle's place is kept relative to its parent's rectangle, which the walk down works out anyway.
    Rect aboveRect;
    const Vector3 local = above->InverseTransformPointIn(position, aboveRect);
    SetLocalPositionUnder(local, aboveRect);
}

Quaternion Transform::WorkOutRotation() const {
    const Transform* above = parent();
    _worldRotation = above ? above->rotation() * _rotation : _rotation;
    _rotationStamp = s_changes;
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    const Transform* above = parent();
    _rotation = glm::normalize(above ? glm::conjugate(above->rotation()) * rotation : rotation);
    NoteTurn();
}

Vector3 Transform::WorkOutScale() const {
    const Transform* above = parent();
    _worldScale = above ? above->worldScale() * _scale : _scale;
    _scaleStamp = s_changes;
    return _worldScale;
}

void Transform::SetWorldScale(const Vector3& scale) {
    const Transform* above = parent();
    _scale = above ? Unscale(scale, above->worldScale()) : scale;
    NoteTurn();
}

Transform::WorldPlacement Transform::worldPlacement() const {
    // One walk up the tree tells for all three kept values whether they still hold, as `UnchangedSince`
    // would for each; working one out changes no count of changes.
    std::uint64_t latest = 0;
    for (const Transform* at = this; at; at = at->parent()) latest = std::max(latest, at->_changedAt);
    const auto kept = [latest](std::uint64_t stamp) { return stamp != 0 && latest <= stamp; };
    return {kept(_positionStamp) ? _worldPosition : WorkOutPosition(),
            kept(_rotationStamp) ? _worldRotation : WorkOutRotation(),
            kept(_scaleStamp) ? _worldScale : WorkOutScale()};
}

void Transform::LookAt(const Vector3& target) {
    const Vector3 direction = Normalized(target - position());
    if (direction != Vector3()) SetRotation(LookRotation(direction));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    for (const Transform* at = this; at; at = at->parent()) {
        if (!OnlyShifts(at->_rotation, at->_scale)) local = at->_rotation * (at->_scale * local);
        local += at->OwnPosition();
    }
    return local;
}

std::uint64_t Transform::ChangesSoFar() {
    return s_changes;
}

void Transform::NoteChange() {
    _changedAt = ++s_changes;
}

void Transform::NoteMove() {
    // Only a kept rotation, the costly one to work out again, is worth the walk up the tree; the scale is
    // kept along with it. A rotation older than this transform's own last change cannot be current.
    const bool mayKeep = _rotationStamp != 0 && _rotationStamp >= _changedAt;
    std::uint64_t latest = 0;
    if (mayKeep) {
        for (const Transform* at = this; at; at = at->parent()) latest = std::max(latest, at->_changedAt);
    }
    const bool keepRotation = mayKeep && latest <= _rotationStamp;
    const bool keepScale = mayKeep && _scaleStamp != 0 && latest <= _scaleStamp;
    NoteChange();
    if (keepRotation) _rotationStamp = _changedAt;
    if (keepScale) _scaleStamp = _changedAt;
}

void Transform::NoteTurn() {
    // The world position is the local one taken up through the parents alone, and so it still holds if it
    // did before; the children's go through this transform's rotation and scale, and read as changed.
    const bool keepPosition = UnchangedSince(_positionStamp);
    NoteChange();
    if (keepPosition) _positionStamp = _changedAt;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // The walk that carries rectangles down is for rectangles alone: the many plain transforms that move
    // under plain ones would pay for carrying empty ones.
    if (_derivesPosition) {
        Rect ownRect;
        return InverseTransformPointIn(world, ownRect);
    }
    if (const Transform* above = parent()) world = above->InverseTransformPoint(world);
    world -= _position;
    return OnlyShifts(_rotation, _scale) ? world : Unscale(glm::conjugate(_rotation) * world, _scale);
}

Vector3 Transform::InverseTransformPointIn(Vector3 world, Rect& ownRect) const {
    Rect aboveRect;
    if (const Transform* above = parent()) world = above->InverseTransformPointIn(world, aboveRect);
    ownRect = {};
    world -= _derivesPosition ? LocalPositionUnder(aboveRect, ownRect) : _position;
    return OnlyShifts(_rotation, _scale) ? world : Unscale(glm::conjugate(_rotation) * world, _scale);
}

Matrix4 Transform::TurnedMatrixAt(const Vector3& position) const {
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    return {Vector4(axes[0] * _scale.x, 0.0f), Vector4(axes[1] * _scale.y, 0.0f),
            Vector4(axes[2] * _scale.z, 0.0f), Vector4(position, 1.0f)};
}

Matrix4 Transform::LocalToWorld() const {
    const Transform* above = parent();
    return above ? above->LocalToWorld() * LocalMatrix() : LocalMatrix();
}

} // namespace halvek
