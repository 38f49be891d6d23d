#pragma once

#include "engine/scene/transform.h"

namespace halvek {

/// Clones an object with its children and described fields; references into the original tree come out
/// pointing into the clone. An active clone is created and enabled at the top of the scene, and only then
/// given `parent`, keeping its local placement.
Ref<Object> Instantiate(const Object& original, Ref<Object> parent = {});

/// As above, but the clone stays inactive, so nothing of it runs until the caller has set it up.
Ref<Object> InstantiateInactive(const Object& original, Ref<Object> parent = {});

/// Clones the component's object and returns the component's counterpart.
template <std::derived_from<Component> T>
Ref<T> Instantiate(const T& original, Ref<Object> parent = {}) {
    return Instantiate(original.object(), parent)->template GetComponent<T>();
}

} // namespace halvek
