#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#include <glm/mat4x4.hpp>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

namespace halvek {

/// Where an object stands. Local values are stored; world values are worked out when asked for, so they are
/// always right, also for inactive objects. Each world value is then kept, and used again for as long as no
/// transform on its way up the tree has changed, since most are asked for many times between moves.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    /// Null at the top of the scene.
    Transform* parent() const { return _above; }

    /// Virtual so that a widget's rectangle can derive it from its anchors.
    virtual Vector3 localPosition() const { return _position; }
    virtual void SetLocalPosition(const Vector3& position) {
        _position = position;
        NoteMove();
    }

    const Quaternion& localRotation() const { return _rotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        _rotation = rotation;
        NoteTurn();
    }
    Vector3 localEulerAngles() const { return EulerAngles(_rotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Euler(degrees)); }

    const Vector3& localScale() const { return _scale; }
    void SetLocalScale(const Vector3& scale) {
        _scale = scale;
        NoteTurn();
    }

    /// Inline, as most calls find the kept value, and the scene walk and the aim ask for it very often.
    Vector3 position() const {
        if (UnchangedSince(_positionStamp)) return _worldPosition;
        return WorkOutPosition();
    }
    void SetPosition(const Vector3& position);
    /// The same as `position()`, for a walk down the tree that knows the latest change above this transform:
    /// the largest `changeCount()` of the transforms on the way up, this one left out, or 0 at the top.
    Vector3 PositionBelow(std::uint64_t latestAbove) const {
        if (_positionStamp != 0 && std::max(latestAbove, _changedAt) <= _positionStamp) return _worldPosition;
        return WorkOutPosition();
    }
    /// Where the count of changes anywhere stood at this transform's own last change.
    std::uint64_t changeCount() const { return _changedAt; }
    /// The count of changes anywhere: while it stands still, no transform has moved, turned, scaled or been
    /// given another parent.
    static std::uint64_t ChangesSoFar();
    Quaternion rotation() const {
        if (UnchangedSince(_rotationStamp)) return _worldRotation;
        return WorkOutRotation();
    }
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

    /// The product of the scales up the tree; exact unless a stretched parent has a turned child.
    Vector3 worldScale() const {
        if (UnchangedSince(_scaleStamp)) return _worldScale;
        return WorkOutScale();
    }
    void SetWorldScale(const Vector3& scale);

    /// The world position, rotation and scale together.
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    /// The same as `position()`, `rotation()` and `worldScale()`.
    WorldPlacement worldPlacement() const;

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }

    /// Aims +z at a world point; a point at its own position changes nothing.
    void LookAt(const Vector3& target);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Matrix4 LocalMatrix() const { return LocalMatrixAt(OwnPosition()); }
    /// The local matrix with the local position given, as a walk that has worked it out already knows it.
    /// Inline, as the canvas walk asks it of every widget, and most widgets turn nothing.
    Matrix4 LocalMatrixAt(const Vector3& position) const {
        if (!TurnsNothing()) return TurnedMatrixAt(position);
        // The identity's axes scaled: its zeros times the scale keep their signs, which reach the products.
        const Vector3 zero = 0.0f * _scale;
        return {Vector4(_scale.x, zero.x, zero.x, 0.0f), Vector4(zero.y, _scale.y, zero.y, 0.0f),
                Vector4(zero.z, zero.z, _scale.z, 0.0f), Vector4(position, 1.0f)};
    }
    Matrix4 LocalToWorld() const;

protected:
    friend class Object;

    /// The object has been given another parent, and not yet its kept placement.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}

    /// The same as `localPosition()`, under a parent whose rectangle a walk down the tree has worked out
    /// already, as it gives `ownRect` for the next step down. A plain transform has no rectangle: one under
    /// it lies in an empty one, as one at the top does.
    virtual Vector3 LocalPositionUnder(const Rect& /*aboveRect*/, Rect& ownRect) const {
        ownRect = {};
        return localPosition();
    }
    /// The same as `SetLocalPosition`, with the parent's rectangle, or an empty one, worked out already.
    virtual void SetLocalPositionUnder(const Vector3& position, const Rect& /*aboveRect*/) {
        SetLocalPosition(position);
    }

private:
    /// The local position, without a call for a transform that keeps it as it is.
    Vector3 OwnPosition() const { return _derivesPosition ? localPosition() : _position; }

    /// Whether the rotation is the one that turns nothing to the bit, zeros' signs included, for which the
    /// matrix is the identity that `glm::mat3_cast` would work out.
    bool TurnsNothing() const {
        return (std::bit_cast<std::uint32_t>(_rotation.x) | std::bit_cast<std::uint32_t>(_rotation.y) |
                std::bit_cast<std::uint32_t>(_rotation.z) |
                (std::bit_cast<std::uint32_t>(_rotation.w) ^ std::bit_cast<std::uint32_t>(1.0f))) == 0;
    }
    [[gnu::noinline]] Matrix4 TurnedMatrixAt(const Vector3& position) const;

    /// Apart from `position()`, which most often finds its kept value, so that the check does not pay for
    /// the registers of the walk up the tree.
    [[gnu::noinline]] Vector3 WorkOutPosition() const;
    /// The same for `rotation()` and `worldScale()`.
    [[gnu::noinline]] Quaternion WorkOutRotation() const;
    [[gnu::noinline]] Vector3 WorkOutScale() const;
    /// For a change of the local values or of the parent, which moves the world values here and below.
    void NoteChange();
    /// For a change of the local position alone, which leaves this transform's own world rotation and scale
    /// as they were: kept ones stay kept, as moving bullets and monsters ask for them after every move.
    void NoteMove();
    /// For a change of the local rotation or scale alone, which leaves this transform's own world position as
    /// it was, though not those below it: a kept one stays kept, as shadows and billboards are turned every
    /// frame and then drawn where they stand.
    void NoteTurn();
    /// `InverseTransformPoint`, which also gives this transform's rectangle, or an empty one: each step down
    /// works its own out from the one above, where asking a rectangle alone would walk up the tree again.
    Vector3 InverseTransformPointIn(Vector3 world, Rect& ownRect) const;
    /// Whether no transform on the way up, this one included, has changed since the count of changes stood
    /// at `count`. A stamp of 0 is never current, so a value not yet worked out reads as changed.
    bool UnchangedSince(std::uint64_t count) const {
        if (count == 0) return false;
        for (const Transform* at = this; at; at = at->parent()) {
            if (at->_changedAt > count) return false;
        }
        return true;
    }

    // A transform takes three cache lines of the scene's store: the component's fields fill the first, and
    // what `position()` and its working out read of the transform itself fills the second: the way up, the
    // count of changes that it checks, the kept world position, and the local position, scale and kind that
    // `WorkOutPosition` takes. Those of the rotation and the other kept values fill the third.

    /// The transform of `object().parent()`, kept by the object, because world values walk up through it.
    Transform* _above = nullptr;
    /// The count of changes anywhere when this transform's own last one was made.
    std::uint64_t _changedAt = 0;
    /// The world values last worked out, each with the count of changes at the time, or 0.
    mutable std::uint64_t _positionStamp = 0;
    mutable Vector3 _worldPosition;
    Vector3 _position;
    Vector3 _scale{1.0f};
    /// Set by the object for a kind of transform that works its local position out, as a widget's does from
    /// its anchors: it does not say when that changes, so no world position that depends on it is kept.
    bool _derivesPosition = false;
    Quaternion _rotation;
    mutable std::uint64_t _rotationStamp = 0;
    mutable Quaternion _worldRotation;
    mutable std::uint64_t _scaleStamp = 0;
    mutable Vector3 _worldScale;
};

/// Euler angles in degrees.
template <>
struct JsonForm<Quaternion> {
    static void Read(Quaternion& value, const Json& json, JsonReader&) {
        value = Euler(FromJson<Vector3>(json));
    }
    static Json Write(const Quaternion& value) { return ToJson(EulerAngles(value)); }
};

} // namespace halvek
