#include "ui/framework/ui_focus_object.h"

namespace halvek {

void UIFocusObject::Describe(Fields<UIFocusObject>& fields) {
    HALVEK_FIELDS(fields, onEscapeKey);
}

Ref<UIFocusObject> UIFocusObject::GetFocusedObject() {
    return s_lstFocusedUI.empty() ? nullptr : s_lstFocusedUI.front();
}

bool UIFocusObject::ProcessEscapeObjects() {
    return std::ranges::any_of(CopyOf(s_lstFocusedUI), [](const Ref<UIFocusObject>& taker) {
        return taker && taker->ProcessEscape();
    });
}

void UIFocusObject::RaiseThoseOver(const Object& popup) {
    for (const Object* branch = &popup; branch->parent(); branch = branch->parent()) {
        const auto& siblings = branch->parent()->children();
        for (int i = branch->siblingIndex() + 1; i < siblings.size(); ++i) {
            for (const auto& cover : siblings[i].GetComponentsInChildren<UIFocusObject>()) cover->Raise();
        }
    }
}

bool UIFocusObject::ProcessEscape() {
    if (onEscapeKey.empty()) return false;
    onEscapeKey.Invoke();
    return true;
}

void UIFocusObject::Raise() {
    if (std::ranges::count(s_lstFocusedUI, this) > 0) OnEnable();
}

void UIFocusObject::OnEnable() {
    std::erase(s_lstFocusedUI, this);
    s_lstFocusedUI.insert(s_lstFocusedUI.begin(), this);
}

} // namespace halvek
