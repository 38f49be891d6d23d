#pragma once

#include "ui/mail/ui_mail_box.h"
#include "ui/mail/ui_mail_item.h"

namespace halvek {

/// The game's mail popup.
class UIMail : public UIMailBox<UIMailItem> {
protected:
    void OnStart() override {
        UIMailBox::OnStart();
        CloseSilently();
    }
};

} // namespace halvek
