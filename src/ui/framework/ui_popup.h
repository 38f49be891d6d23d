#pragma once

#include "engine/core/ordered_map.h"
#include "ui/framework/ui_focus_window.h"

namespace halvek {

class Button;
class Label;

/// The title and the message of a named popup; either may be missing.
struct UIHandlePopup {
    static void Describe(Fields<UIHandlePopup>& fields);

    void InitUIHandle(const std::string& szTitle, const std::string& szMessage);
    void ClearUIHandle();

    Ref<Label> m_txtTitle;
    Ref<Label> m_txtMessage;
};

/// The button of a named popup and its caption; either may be missing.
struct UIHandleButton {
    static void Describe(Fields<UIHandleButton>& fields);

    void InitUIHandle(const std::string& szButton, EventEx::On<> callback);
    void ClearUIHandle();

    Ref<Label> m_txtButton;
    Ref<Button> m_btnOK;
};

/// A popup that is made from a template on first use and kept under its name.
class UIPopup : public UIWindowComponent {
public:
    static void Describe(Fields<UIPopup>& fields);

    /// Shows the popup of that name in front of `parent`'s other children. None when it is not a `T`.
    template <class T>
    static Ref<T> InitPopup(const Object& original, const std::string& popupName, Ref<Object> parent) {
        return Show(original, popupName, parent).template As<T>();
    }

    static bool IsPopupOpened(const std::string& popupName);
    static void ClosePopup(const std::string& popupName);
    /// Forgets every name; the popups stay as they are.
    static void ClearPopup() { s_dicPopUp.clear(); }

    bool isOpened() const { return object().activeSelf(); }
    void ClosePopup();

protected:
    virtual void Clear() { m_uiPopup.ClearUIHandle(); }

    void OnDestroy() override;

    UIHandlePopup m_uiPopup;

private:
    static Ref<UIPopup> Named(const std::string& popupName);
    static Ref<UIPopup> Show(const Object& original, const std::string& popupName, Ref<Object> parent);

    static inline OrderedMap<std::string, Ref<UIPopup>> s_dicPopUp;

    std::string m_szPopupName;
};

/// A named popup with one button, which closes it.
class UIPopupSingle : public UIPopup {
public:
    static void Describe(Fields<UIPopupSingle>& fields);

    /// The texts are text ids.
    static Ref<UIPopupSingle> CreatePopup(const Object& original, Ref<Object> parent,
                                          const std::string& popupName, const std::string& title,
                                          const std::string& message, const std::string& btnOkText = "OK",
                                          EventEx::On<> onClickOk = {});

protected:
    void Clear() override;

private:
    UIHandleButton m_uiButton;
};

} // namespace halvek
