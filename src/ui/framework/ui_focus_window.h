#pragma once

#include "foundation/events/event_ex.h"
#include "framework/core/cached_mono_behaviour.h"

namespace halvek {

/// A window in a stack of open ones, of which the newest has the focus.
class UIFocusWindow : public CachedMonoBehaviour {
public:
    static void Describe(Fields<UIFocusWindow>& fields);

    static Ref<UIFocusWindow> GetFocusedWindow();
    /// Closes the listed windows whose `m_bCloseAll` is set.
    static void CloseAllWindow();
    /// Empties the stack without any event.
    static void ClearFocusedUI() { s_lstFocusedUI.clear(); }

    bool isFocused() const { return GetFocusedWindow() == this; }

    /// Brings the window to the front of its siblings and focuses it.
    void OpenWindow();
    void CloseWindow() { object().SetActive(false); }

    static inline EventEx::Type<Ref<UIFocusWindow>> onWindowFocused;
    static inline EventEx::Type<Ref<UIFocusWindow>> onWindowUnfocused;
    EventEx::Type<> onFocused;
    EventEx::Type<> onUnfocused;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsTopmost() const;
    void TakeFocus();
    void NotifyFocused();
    void NotifyUnfocused();

    /// The focused one first.
    static inline std::vector<Ref<UIFocusWindow>> s_lstFocusedUI;

    bool m_bCloseAll = true;
};

/// A part of a focus window that hears when the window gains and loses the focus.
class UIWindowComponent : public CachedMonoBehaviour {
public:
    static void Describe(Fields<UIWindowComponent>& fields);

    const Ref<UIFocusWindow>& focusWindow() const { return m_focusWindow; }
    bool isFocused() const { return m_focusWindow && m_focusWindow->isFocused(); }

    virtual void OpenWindow();
    virtual void EscapeWindow();
    virtual void CloseWindow();

protected:
    UIWindowComponent() = default;

    virtual void OnFocused() {}
    virtual void OnUnfocused() {}

    void OnCreate() override;
    void OnDestroy() override;

private:
    Ref<UIFocusWindow> m_focusWindow;
};

} // namespace halvek
