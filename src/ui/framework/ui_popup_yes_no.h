#pragma once

#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Label;

struct UIPopupYesNoInfo {
    /// Both are text ids.
    std::string m_szTitle;
    std::string m_szMessage;
    EventEx::On<> m_onYes;

    const std::string& title() const { return m_szTitle; }
    const std::string& message() const { return m_szMessage; }
    const EventEx::On<>& onYes() const { return m_onYes; }
};

/// The question popup. The answer's callback runs once it is hidden; closed any other way it runs neither.
class UIPopupYesNo : public UIPopupGlobal<UIPopupYesNo, UIPopupYesNoInfo> {
public:
    using Info = UIPopupYesNoInfo;

    static void Describe(Fields<UIPopupYesNo>& fields);

    using UIPopupGlobal::RequestOpen;
    static Ref<UIPopupYesNo> RequestOpen(std::string argTitle, std::string argMessage,
                                         EventEx::On<> argClickYes, EventEx::On<> argClickNo = {});

    using UIPopupGlobal::Open;
    Ref<UIPopupYesNo> Open(Info argInfo, EventEx::On<> onNo) override;

    void OnClickYes() { Answer(m_onYes); }
    void OnClickNo() { Answer(m_onNo); }

protected:
    void OnStart() override { CloseSilently(); }

private:
    void Answer(EventEx::On<> callback);

    Ref<Label> m_txtTitle;
    Ref<Label> m_txtMessage;
    EventEx::On<> m_onYes;
    EventEx::On<> m_onNo;
};

} // namespace halvek
