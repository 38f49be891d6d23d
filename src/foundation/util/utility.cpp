/*
 * Finds, removes and moves objects in the tree, and filters typed names. The tree functions test
 * their handle before using it. The position setters write a whole vector, so they read the
 * present local position first to keep the axes they do not change.
 */
#include "foundation/util/utility.h"

#include "foundation/util/vector_extensions.h"

namespace halvek::Utility {

void DestroyChildAll(Ref<Object> go) {
    if (!go) return;
    // Going backwards keeps the remaining indices valid even if a destroyed child leaves the list
    // at once.
    for (int i = go->children().size() - 1; i >= 0; --i) go->children()[i].Destroy();
}

Ref<Object> FindChild(Ref<Object> go, std::string_view path) {
    return go ? go->Find(path) : nullptr;
}

Ref<Object> FindChild(Ref<Component> component, std::string_view path) {
    return component ? component->object().Find(path) : nullptr;
}

Ref<Object> GetParent(Ref<Object> go) {
    return go ? go->parent() : nullptr;
}
Ref<Object> GetParent(Ref<Component> component) {
    return component ? component->object().parent() : nullptr;
}

void SetLocalPositionX(Ref<Transform> t, float value) {
    if (t) t->SetLocalPosition(Vector3Extensions::NewSetX(t->localPosition(), value));
}

void SetLocalPositionY(Ref<Transform> t, float value) {
    if (t) t->SetLocalPosition(Vector3Extensions::NewSetY(t->localPosition(), value));
}

void SetLocalPositionZ(Ref<Transform> t, float value) {
    if (t) t->SetLocalPosition(Vector3Extensions::NewSetZ(t->localPosition(), value));
}

void SetLocalPositionXY(Ref<Transform> t, float x, float y) {
    if (t) t->SetLocalPosition({x, y, t->localPosition().z});
}

// Judges the added character alone; the text so far and the index play no part.
char32_t OnValidateNameInput(std::string_view, int, char32_t addedChar) {
    return addedChar == U'\n' || addedChar == U' ' ? U'\0' : addedChar;
}

} // namespace halvek::Utility
