#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;

/// Both are text ids.
struct UIPopupOkInfo {
    std::string m_szTitle;
    std::string m_szMessage;

    const std::string& title() const { return m_szTitle; }
    const std::string& message() const { return m_szMessage; }
};

/// The message popup. A request while it is open replaces the texts and the callback.
class UIPopupOk : public UIPopupGlobal<UIPopupOk, UIPopupOkInfo> {
public:
    using Info = UIPopupOkInfo;

    static void Describe(Fields<UIPopupOk>& fields);

    using UIPopupGlobal::RequestOpen;
    static Ref<UIPopupOk> RequestOpen(std::string argTitle, std::string argMessage,
                                      EventEx::On<> argClickClose = {});

    using UIPopupGlobal::Open;
    Ref<UIPopupOk> Open(Info argInfo, EventEx::On<> onClose) override;

protected:
    void OnStart() override { CloseSilently(); }

private:
    Ref<Label> m_txtTitle;
    Ref<Label> m_txtMessage;
};

} // namespace halvek
