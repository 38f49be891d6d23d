#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"
#include "engine/scene/component.h"

namespace halvek {

/// Where an object stands. Only local values are stored; world values are worked out when asked for, so they
/// are always right, also for inactive objects.
class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    /// Null at the top of the scene.
    Transform* parent() const { return _above; }

    /// Virtual so that a widget's rectangle can derive it from its anchors.
    virtual Vector3 localPosition() const { return _position; }
    virtual void SetLocalPosition(const Vector3& position) { _position = position; }

    const Quaternion& localRotation() const { return _rotation; }
    void SetLocalRotation(const Quaternion& rotation) { _rotation = rotation; }
    Vector3 localEulerAngles() const { return EulerAngles(_rotation); }
    void SetLocalEulerAngles(const Vector3& degrees) { _rotation = Euler(degrees); }

    const Vector3& localScale() const { return _scale; }
    void SetLocalScale(const Vector3& scale) { _scale = scale; }

    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Euler(degrees)); }

    /// The product of the scales up the tree; exact unless a stretched parent has a turned child.
    Vector3 worldScale() const;
    void SetWorldScale(const Vector3& scale);

    /// The world position, rotation and scale together.
    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    /// The same as `position()`, `rotation()` and `worldScale()`, to the bit, in one walk up the tree.
    WorldPlacement worldPlacement() const;

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }

    /// Aims +z at a world point; a point at its own position changes nothing.
    void LookAt(const Vector3& target);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Matrix4 LocalMatrix() const { return LocalMatrixAt(localPosition()); }
    /// The local matrix with the local position given, as a walk that has worked it out already knows it.
    Matrix4 LocalMatrixAt(const Vector3& position) const;
    Matrix4 LocalToWorld() const;

protected:
    friend class Object;

    /// The object has been given another parent, and not yet its kept placement.
    virtual void OnParentChanged() {}
    /// A child was added, removed, reordered, shown or hidden.
    virtual void OnChildrenChanged() {}

private:
    /// Takes `placement`'s position, in this transform's space, into the world, and sets its rotation and
    /// scale to this transform's world ones.
    void PlaceInWorld(WorldPlacement& placement) const;

    /// The transform of `object().parent()`, kept by the object, because world values walk up through it.
    Transform* _above = nullptr;
    Vector3 _position;
    Quaternion _rotation;
    Vector3 _scale{1.0f};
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
