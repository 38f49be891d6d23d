/*
 * Small helpers that create and attach scene objects, set layers and draw random values. AddChild
 * relies on AttchChild for the placing, so both leave a child with the same local transform.
 */
#include "foundation/util/common_util.h"

#include "engine/math/random.h"
#include "engine/scene/transform.h"

namespace halvek::CommonUtil {

Ref<Object> AddChild(Ref<Object> parent, std::string name) {
    return AttchChild(parent, Object::Create(std::move(name)));
}

Ref<Object> AttchChild(Ref<Object> parent, Ref<Object> child) {
    // A null child comes back as null, and without a parent a new object from AddChild is still
    // returned, unattached.
    if (!parent || !child) return child;
    child->SetParent(parent, Keep::Local);
    child->SetLayer(parent->layer());
    child->transform().SetLocalPosition(Vector3(0));
    child->transform().SetLocalRotation(Quaternion());
    child->transform().SetLocalScale(Vector3(1));
    return child;
}

float RandomRange(Vector2 range) {
    return Random::Range(range.x, range.y);
}

Vector3 RandomVector3Range(const Vector3& min, const Vector3& max) {
    // Braces fix the order of the draws.
    return Vector3{Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

void SetLayerInChildren(Ref<Object> go, RenderLayer layer) {
    // A null object is ignored.
    if (go) go->SetLayerRecursively(layer);
}

} // namespace halvek::CommonUtil
