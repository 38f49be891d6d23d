#pragma once

#include "engine/scene/transform.h"
#include "foundation/util/enumerable_extensions.h"

/// Searches and small changes in the object tree. An empty handle is nothing to do, and finds nothing.
namespace halvek::Utility {

void DestroyChildAll(Ref<Object> go);

/// `path` is child names with slashes between them.
Ref<Object> FindChild(Ref<Object> go, std::string_view path);
Ref<Object> FindChild(Ref<Component> component, std::string_view path);

template <class T>
Ref<T> FindChildComponent(const auto& objectOrComponent, std::string_view path) {
    const Ref<Object> child = FindChild(objectOrComponent, path);
    return child ? child->GetComponent<T>() : nullptr;
}

/// The object's own, else the first depth first, active or not.
template <class T>
Ref<T> GetChildComponent(Ref<Object> go) {
    return go ? go->GetComponentInChildren<T>(Search::All) : nullptr;
}

Ref<Object> GetParent(Ref<Object> go);
Ref<Object> GetParent(Ref<Component> component);

void SetLocalPositionX(Ref<Transform> t, float value);
void SetLocalPositionY(Ref<Transform> t, float value);
void SetLocalPositionZ(Ref<Transform> t, float value);
void SetLocalPositionXY(Ref<Transform> t, float x, float y);

/// Every walk of the result has a new order.
auto Shuffle(const auto& source) {
    return EnumerableExtensions::Shuffle(source);
}

/// A filter for an input field: refuses blanks and line feeds by giving the null character.
char32_t OnValidateNameInput(std::string_view text, int index, char32_t addedChar);

} // namespace halvek::Utility
