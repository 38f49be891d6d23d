/*
 * Attaches a list filler to an object at run time and empties it on request. When the object or
 * the template is missing, no component is added.
 */
#include "framework/core/child_maker.h"

#include "framework/core/mono_behaviour_extensions.h"

namespace halvek {

void ChildMaker::Describe(Fields<ChildMaker>& fields) {
    HALVEK_FIELDS(fields, m_prefabChild);
}

Ref<ChildMaker> ChildMaker::CreateChildMaker(Ref<Object> argObject, Ref<Object> argPrefab) {
    if (!argObject || !argPrefab) return {};
    const Ref<ChildMaker> maker = argObject->AddComponent<ChildMaker>();
    maker->m_prefabChild = argPrefab;
    return maker;
}

void ChildMaker::ClearChildren() {
    MonoBehaviourExtensions::SafeDestroyChildren(this);
}

} // namespace halvek
