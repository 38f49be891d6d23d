#pragma once

#include "foundation/util/manager_state.h"
#include "services/mail/firebase_mail_box.h"

namespace halvek {

/// The player's mails: those on the server that are meant for them and that they have not received yet.
/// A subclass says what an attachment gives.
class FirebaseCloudMailBox : public FirebaseMailBox {
public:
    static inline EventEx::Type<const MailList*> onUserMailList;
    /// Not raised for a hidden mail.
    static inline EventEx::Type<Mail> onReceivedMail;

    static void CreateSavedValues();

    static const MailList& userMails() { return s_cloudMailList; }

    /// Pays a mail once. Nothing happens for one that is received, expired or someone else's, nor before the
    /// saved game is loaded.
    static void RequestRecvMail(int id) { RequestRecvMail(GetMailData(id)); }
    static void RequestRecvMail(Mail mail);
    static void SaveMails();

protected:
    virtual void ProcessAttachment(const IAttachment* /*attachment*/) {}
    /// The id of the mail whose attachments are being paid; 0 outside a receipt.
    static int receivingMailID() { return s_iReceivingMailID; }
    /// Counts the receipts, so that a subclass can tell one from the next: a mail that an older saved game
    /// lets in again is received twice under one id.
    static int receiptCount() { return s_iReceiptCount; }

    void OnCreate() override;
    void OnDestroy() override;
    void OnStart() override;
    void Update() override;

private:
    struct State;
    static ManagerState<State> state;

    void OnLoadComplete();
    void OnFirebaseMailList(const MailList* newMails);

    static bool IsReceivable(const FirebaseMailData& mail);
    static bool ProcessRecvMail(const Mail& mail);
    /// Pays the mail and notes it as received, but leaves the local copy of that note to the caller.
    static bool Receive(const Mail& mail);

    static inline MailList s_cloudMailList;
    static inline EventEx::Type<const IAttachment*> s_recvAttachment;
    static inline int s_iReceivingMailID = 0;
    static inline int s_iReceiptCount = 0;
};

} // namespace halvek
