#pragma once

#include "ui/mail/ui_mail_box_item.h"

namespace halvek {

class ChildMaker;

/// A mail's row that also shows what the mail gives.
class UIMailItem : public UIMailBoxItem {
public:
    static void Describe(Fields<UIMailItem>& fields);

protected:
    void SetAttachment(const Attachments& attachments) override;
    void OnCreate() override;

private:
    Ref<Object> m_objAttachmentRoot;
    Ref<Object> m_prefabAttachment;
    Ref<ChildMaker> m_makerAttachment;
};

} // namespace halvek
