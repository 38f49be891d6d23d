#include "ui/framework/ui_focus_window.h"

namespace halvek {

void UIFocusWindow::Describe(Fields<UIFocusWindow>& fields) {
    HALVEK_FIELDS(fields, m_bCloseAll);
    HALVEK_ACTIONS(fields, OpenWindow, CloseWindow);
}

Ref<UIFocusWindow> UIFocusWindow::GetFocusedWindow() {
    return s_lstFocusedUI.empty() ? nullptr : s_lstFocusedUI.front();
}

void UIFocusWindow::CloseAllWindow() {
    for (const Ref<UIFocusWindow>& window : CopyOf(s_lstFocusedUI)) {
        if (window && window->m_bCloseAll) window->CloseWindow();
    }
}

void UIFocusWindow::OpenWindow() {
    object().SetAsLastSibling();
    if (object().activeSelf()) {
        TakeFocus();
    } else {
        object().SetActive(true);
    }
}

void UIFocusWindow::OnEnable() {
    if (!IsTopmost()) return;
    if (object().parent()) object().SetAsLastSibling();
    TakeFocus();
}

void UIFocusWindow::OnDisable() {
    const bool hadFocus = isFocused();
    std::erase(s_lstFocusedUI, this);
    if (!hadFocus) return;
    NotifyUnfocused();
    if (const Ref<UIFocusWindow> next = GetFocusedWindow()) next->NotifyFocused();
}

bool UIFocusWindow::IsTopmost() const {
    const Object* parent = object().parent();
    if (!parent) return true;
    for (int i = object().siblingIndex() + 1; i < parent->children().size(); ++i) {
        if (parent->children()[i].activeSelf()) return false;
    }
    return true;
}

void UIFocusWindow::TakeFocus() {
    if (isFocused()) return;
    const Ref<UIFocusWindow> previous = GetFocusedWindow();
    std::erase(s_lstFocusedUI, this);
    s_lstFocusedUI.insert(s_lstFocusedUI.begin(), this);
    if (previous) previous->NotifyUnfocused();
    NotifyFocused();
}

void UIFocusWindow::NotifyFocused() {
    onFocused.Call();
    onWindowFocused.Call(this);
}

void UIFocusWindow::NotifyUnfocused() {
    onUnfocused.Call();
    onWindowUnfocused.Call(this);
}

void UIWindowComponent::Describe(Fields<UIWindowComponent>& fields) {
    HALVEK_FIELDS(fields, m_focusWindow);
    HALVEK_ACTIONS(fields, OpenWindow, EscapeWindow, CloseWindow);
}

void UIWindowComponent::OpenWindow() {
    // A window that was never shown has not been created, and so has not looked its focus window up.
    if (!m_focusWindow) m_focusWindow = GetComponent<UIFocusWindow>();
    if (m_focusWindow) m_focusWindow->OpenWindow();
}

void UIWindowComponent::EscapeWindow() {
    if (m_focusWindow) m_focusWindow->CloseWindow();
}

void UIWindowComponent::CloseWindow() {
    if (m_focusWindow) m_focusWindow->CloseWindow();
}

void UIWindowComponent::OnCreate() {
    if (!m_focusWindow) m_focusWindow = GetComponent<UIFocusWindow>();
    if (!m_focusWindow) return;
    m_focusWindow->onFocused.Add({this, &UIWindowComponent::OnFocused});
    m_focusWindow->onUnfocused.Add({this, &UIWindowComponent::OnUnfocused});
    if (isFocused()) OnFocused();
}

void UIWindowComponent::OnDestroy() {
    if (!m_focusWindow) return;
    m_focusWindow->onFocused.Delete({this, &UIWindowComponent::OnFocused});
    m_focusWindow->onUnfocused.Delete({this, &UIWindowComponent::OnUnfocused});
}

} // namespace halvek
