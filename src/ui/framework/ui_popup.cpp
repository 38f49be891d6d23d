#include "ui/framework/ui_popup.h"

#include "engine/scene/instantiate.h"
#include "engine/widgets/button.h"
#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"

namespace halvek {

void UIHandlePopup::Describe(Fields<UIHandlePopup>& fields) {
    HALVEK_FIELDS(fields, m_txtTitle, m_txtMessage);
}

void UIHandlePopup::InitUIHandle(const std::string& szTitle, const std::string& szMessage) {
    if (m_txtTitle) TextEx::SetLocalizedText(m_txtTitle, szTitle);
    if (m_txtMessage) TextEx::SetLocalizedText(m_txtMessage, szMessage);
}

void UIHandlePopup::ClearUIHandle() {
    if (m_txtTitle) TextEx::ClearText(m_txtTitle);
    if (m_txtMessage) TextEx::ClearText(m_txtMessage);
}

void UIHandleButton::Describe(Fields<UIHandleButton>& fields) {
    HALVEK_FIELDS(fields, m_txtButton, m_btnOK);
}

void UIHandleButton::InitUIHandle(const std::string& szButton, EventEx::On<> callback) {
    if (m_txtButton) TextEx::SetLocalizedText(m_txtButton, szButton);
    if (m_btnOK) m_btnOK->onClick.Add(std::move(callback));
}

void UIHandleButton::ClearUIHandle() {
    if (m_txtButton) TextEx::ClearText(m_txtButton);
    if (m_btnOK) m_btnOK->onClick.Clear();
}

void UIPopup::Describe(Fields<UIPopup>& fields) {
    fields.Base<UIWindowComponent>();
    HALVEK_FIELDS(fields, m_szPopupName, m_uiPopup);
    fields.ActionWithout("ClosePopup", static_cast<void (UIPopup::*)()>(&UIPopup::ClosePopup));
}

bool UIPopup::IsPopupOpened(const std::string& popupName) {
    const Ref<UIPopup> popup = Named(popupName);
    return popup && popup->isOpened();
}

void UIPopup::ClosePopup(const std::string& popupName) {
    if (const Ref<UIPopup> popup = Named(popupName)) popup->ClosePopup();
}

void UIPopup::ClosePopup() {
    object().SetActive(false);
    Clear();
}

void UIPopup::OnDestroy() {
    UIWindowComponent::OnDestroy();
    if (Named(m_szPopupName) == this) s_dicPopUp.erase(m_szPopupName);
}

Ref<UIPopup> UIPopup::Named(const std::string& popupName) {
    return s_dicPopUp.contains(popupName) ? s_dicPopUp.at(popupName) : nullptr;
}

Ref<UIPopup> UIPopup::Show(const Object& original, const std::string& popupName, Ref<Object> parent) {
    Ref<UIPopup> popup = Named(popupName);
    Object& root = popup ? popup->object() : *Instantiate(original);
    root.SetParent(parent, Keep::Local);
    root.SetAsLastSibling();
    root.SetActive(true);

    if (!popup && (popup = root.GetComponent<UIPopup>())) {
        popup->m_szPopupName = popupName;
        s_dicPopUp[popupName] = popup;
    }
    return popup;
}

void UIPopupSingle::Describe(Fields<UIPopupSingle>& fields) {
    fields.Base<UIPopup>();
    HALVEK_FIELDS(fields, m_uiButton);
}

Ref<UIPopupSingle> UIPopupSingle::CreatePopup(const Object& original, Ref<Object> parent,
                                              const std::string& popupName, const std::string& title,
                                              const std::string& message, const std::string& btnOkText,
                                              EventEx::On<> onClickOk) {
    const Ref<UIPopupSingle> popup = InitPopup<UIPopupSingle>(original, popupName, parent);
    if (!popup) return nullptr;
    popup->m_uiPopup.InitUIHandle(title, message);
    popup->m_uiButton.InitUIHandle(btnOkText, [popup, onClickOk] {
        popup->ClosePopup();
        onClickOk();
    });
    return popup;
}

void UIPopupSingle::Clear() {
    UIPopup::Clear();
    m_uiButton.ClearUIHandle();
}

} // namespace halvek
