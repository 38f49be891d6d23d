#pragma once

#include "engine/scene/component.h"

/// Operations on components and on lists of `Ref`s to them. Empty ones are skipped.
namespace halvek::MonoBehaviourExtensions {

/// The children are detached at once, and destroyed at the end of the frame.
void SafeDestroyChildren(Ref<Component> source);

template <class Components>
void SetActiveAll(const Components& components, bool bActive) {
    for (const auto& component : components) {
        if (component) component->object().SetActive(bActive);
    }
}

/// Shows the object of entry `iIndex` and hides all the others.
template <class Components>
void SetActiveIndex(const Components& components, int iIndex) {
    int index = 0;
    for (const auto& component : components) {
        if (component) component->object().SetActive(index == iIndex);
        ++index;
    }
}

} // namespace halvek::MonoBehaviourExtensions
