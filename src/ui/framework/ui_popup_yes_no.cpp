/*
 * Turns a click into a close callback. Open keeps the two answers aside, and Answer installs the
 * chosen one just before closing, so the base popup runs it as it would any close callback.
 */
#include "ui/framework/ui_popup_yes_no.h"

#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"

namespace halvek {

void UIPopupYesNo::Describe(Fields<UIPopupYesNo>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_txtTitle, m_txtMessage);
    HALVEK_ACTIONS(fields, OnClickYes, OnClickNo);
}

Ref<UIPopupYesNo> UIPopupYesNo::RequestOpen(std::string argTitle, std::string argMessage,
                                            EventEx::On<> argClickYes, EventEx::On<> argClickNo) {
    return RequestOpen(Info{std::move(argTitle), std::move(argMessage), std::move(argClickYes)},
                       std::move(argClickNo));
}

Ref<UIPopupYesNo> UIPopupYesNo::Open(Info argInfo, EventEx::On<> onNo) {
    // Opening without a callback clears the one installed by the previous answer, which a later
    // close without a click would otherwise run again.
    Open();
    if (m_txtTitle) TextEx::SetLocalizedText(m_txtTitle, argInfo.title());
    if (m_txtMessage) TextEx::SetLocalizedText(m_txtMessage, argInfo.message());
    m_onYes = argInfo.onYes();
    m_onNo = std::move(onNo);
    return this;
}

void UIPopupYesNo::Answer(EventEx::On<> callback) {
    SetCloseCallback(std::move(callback));
    Close();
}

} // namespace halvek
