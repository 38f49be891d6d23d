/*
 * Shows the size of the mail list on a badge and updates it on each list event; a null list counts
 * as 0.
 */
#pragma once

#include "services/mail/firebase_cloud_mail_box.h"
#include "ui/framework/ui_base_indicator.h"

namespace halvek {

/// A badge with the number of mails that wait.
class UIMailIndicator : public UIBaseIndicator {
private:
    void OnStart() override {
        FirebaseCloudMailBox::onUserMailList.Add({this, &UIMailIndicator::OnUserMailList});
        // Takes in the mails that were there before the subscription.
        OnUserMailList(&FirebaseCloudMailBox::userMails());
    }

    void OnDestroy() override {
        FirebaseCloudMailBox::onUserMailList.Delete({this, &UIMailIndicator::OnUserMailList});
    }

    void OnUserMailList(const MailList* mails) { UpdateCount(mails ? static_cast<int>(mails->size()) : 0); }
};

} // namespace halvek
