/*
 * Packs two text ids into one Info, sends it through the inherited request, and lets the instance
 * that answers fill its labels. The result is that instance, so a caller can keep hold of the
 * popup it opened.
 */
#include "ui/framework/ui_popup_ok.h"

#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"

namespace halvek {

void UIPopupOk::Describe(Fields<UIPopupOk>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtTitle, m_txtMessage);
}

Ref<UIPopupOk> UIPopupOk::RequestOpen(std::string argTitle, std::string argMessage,
                                      EventEx::On<> argClickClose) {
    return RequestOpen(Info{std::move(argTitle), std::move(argMessage)}, std::move(argClickClose));
}

Ref<UIPopupOk> UIPopupOk::Open(Info argInfo, EventEx::On<> onClose) {
    // Picks the base overload that takes only a callback; it returns early for an open popup, yet
    // the texts below are still set.
    Open(std::move(onClose));
    if (m_txtTitle) TextEx::SetLocalizedText(m_txtTitle, argInfo.title());
    if (m_txtMessage) TextEx::SetLocalizedText(m_txtMessage, argInfo.message());
    return this;
}

} // namespace halvek
