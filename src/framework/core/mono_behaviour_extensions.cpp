#include "framework/core/mono_behaviour_extensions.h"

namespace halvek::MonoBehaviourExtensions {

void SafeDestroyChildren(Ref<Component> source) {
    if (!source) return;
    Object& parent = source->object();
    while (!parent.children().empty()) {
        Object& child = parent.children()[parent.children().size() - 1];
        // Hidden first, or the rows of a closed screen would wake up at the top of the scene.
        child.SetActive(false);
        if (child.parent() == &parent) child.SetParent(nullptr, Keep::Local);
        child.Destroy();
    }
}

} // namespace halvek::MonoBehaviourExtensions
