/*
 * Keeps the rows in step with the mail list of FirebaseCloudMailBox. They are built at start from
 * the mails at hand and again on each list event; opening the popup rebuilds nothing here and only
 * asks for a refresh.
 */
#pragma once

#include "foundation/util/game_object_extensions.h"
#include "framework/core/child_maker.h"
#include "services/mail/firebase_cloud_mail_box.h"
#include "ui/framework/ui_popup_global.h"
#include "ui/mail/ui_mail_box_item.h"

namespace halvek {

/// The popup that lists the player's mails, in rows of class `T`. Opening it asks the server for news.
template <class T>
class UIMailBox : public UIPopupGlobal<UIMailBox<T>> {
    using Popup = UIPopupGlobal<UIMailBox>;

public:
    static void Describe(Fields<UIMailBox>& fields) {
        fields.template Base<UIPopupBase>();
        HALVEK_FIELDS(fields, m_objItemRoot, m_prefabItem, m_objEmpty);
    }

    using Popup::Open;
    // The using-declaration above keeps the base's other forms of Open callable, which this
    // override would otherwise hide.
    void Open(EventEx::On<> onClose) override {
        Popup::Open(std::move(onClose));
        // Returns the list to the position last saved, which is from creation or from the latest
        // rebuild.
        if (m_makerItem) m_makerItem->RestorePosition();
        FirebaseMailBox::RefreshMailBox();
    }

protected:
    void OnCreate() override {
        Popup::OnCreate();
        if (!m_makerItem) m_makerItem = ChildMaker::CreateChildMaker(m_objItemRoot, m_prefabItem);
        if (m_makerItem) m_makerItem->BackupPosition();
    }

    void OnStart() override {
        FirebaseCloudMailBox::onUserMailList.Add({this, &UIMailBox::OnUserMailList});
        // Without this first pass the popup would stay unfilled until the next list event.
        ListMails(&FirebaseCloudMailBox::userMails());
    }

    void OnDestroy() override {
        Popup::OnDestroy();
        FirebaseCloudMailBox::onUserMailList.Delete({this, &UIMailBox::OnUserMailList});
    }

private:
    void OnUserMailList(const MailList* mails) { ListMails(mails); }

    void ListMails(const MailList* mails) {
        // Null leaves the old rows standing, whereas an empty list clears them and shows
        // m_objEmpty.
        if (!mails || !m_makerItem) return;
        m_makerItem->ClearChildren();
        for (const auto& mail : *mails) {
            if (mail) m_makerItem->template CreateChild<T>()->Initialize(mail.get());
        }
        m_makerItem->BackupPosition();
        GameObjectExtensions::SafeSetActive(m_objEmpty, mails->empty());
    }

    Ref<Object> m_objItemRoot;
    Ref<Object> m_prefabItem;
    /// Shown while there is no mail.
    Ref<Object> m_objEmpty;
    Ref<ChildMaker> m_makerItem;
};

} // namespace halvek
