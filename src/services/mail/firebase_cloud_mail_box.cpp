/*
 * Narrows the server's mails down to the ones this player can still receive, and pays them. Lists
 * from the base class arrive in OnFirebaseMailList, which keeps the receivable mails for the
 * screens and pays the hidden ones at once. A visible mail is paid through RequestRecvMail. Both
 * ways go through Receive, which checks the mail again, hands out its attachments and notes its id
 * in the saved list. Nothing is taken in until the saved game is loaded, because that list decides
 * what is still open.
 */
#include "services/mail/firebase_cloud_mail_box.h"

#include "engine/cloud/cloud.h"
#include "framework/cloud/cloud_manager.h"
#include "framework/time/time_manager.h"
#include "services/saved_list.h"

namespace halvek {

struct FirebaseCloudMailBox::State {
    SavedList<int> s_mailSaves{"CLOUD_RECEIVED_MAIL_LIST"};
};

constinit ManagerState<FirebaseCloudMailBox::State> FirebaseCloudMailBox::state{
    "mails are used before SavedValues::Create"};

void FirebaseCloudMailBox::CreateSavedValues() {
    state.Create();
    // The mails on show were picked with the earlier saved list, so they go when a new one is
    // made.
    s_cloudMailList.clear();
}

void FirebaseCloudMailBox::RequestRecvMail(Mail mail) {
    if (!ProcessRecvMail(mail)) return;
    // By id, since a refresh replaces the records.
    std::erase_if(s_cloudMailList, [&](const Mail& listed) { return listed->ID() == mail->ID(); });
    onUserMailList.Call(&s_cloudMailList);
    onReceivedMail.Call(mail);
}

void FirebaseCloudMailBox::SaveMails() {
    state().s_mailSaves.SaveLocal();
}

void FirebaseCloudMailBox::OnCreate() {
    s_recvAttachment.Add({this, &FirebaseCloudMailBox::ProcessAttachment});
}

void FirebaseCloudMailBox::OnDestroy() {
    FirebaseMailBox::OnDestroy();
    s_recvAttachment.Delete({this, &FirebaseCloudMailBox::ProcessAttachment});
    onFirebaseMailList.Delete({this, &FirebaseCloudMailBox::OnFirebaseMailList});
    CloudManager::onLoadComplete.Delete({this, &FirebaseCloudMailBox::OnLoadComplete});
}

void FirebaseCloudMailBox::OnStart() {
    FirebaseMailBox::OnStart();
    CloudManager::onLoadComplete.Add({this, &FirebaseCloudMailBox::OnLoadComplete});
    // The load may have finished before this component started, and then its event would be
    // missed.
    if (CloudManager::isDataLoaded()) OnLoadComplete();
}

void FirebaseCloudMailBox::Update() {
    FirebaseMailBox::Update();
    const auto isExpired = [](const Mail& mail) { return mail->IsExpired(TimeManager::LocalNow()); };
    if (std::erase_if(s_cloudMailList, isExpired) > 0) onUserMailList.Call(&s_cloudMailList);
}

void FirebaseCloudMailBox::OnLoadComplete() {
    // Listening starts here and not in OnStart, so that no list is judged before the received ids
    // are known.
    onFirebaseMailList.Add({this, &FirebaseCloudMailBox::OnFirebaseMailList});
    if (!isInitialized()) return;
    // The base class may have published its list before this point, so the list is fetched and run
    // through the same handler.
    const MailList mails = sortedMailData();
    OnFirebaseMailList(&mails);
}

void FirebaseCloudMailBox::OnFirebaseMailList(const MailList* newMails) {
    if (newMails) {
        s_cloudMailList.clear();
        bool isAnyReceived = false;
        for (const Mail& mail : *newMails) {
            if (!mail || !IsReceivable(*mail)) continue;
            if (mail->type() == MAIL_TYPE::HIDDEN) {
                isAnyReceived |= Receive(mail);
            } else {
                s_cloudMailList.push_back(mail);
            }
        }
        // Once for them all: a write after each would store the growing list as often as a reply can list
        // mails.
        if (isAnyReceived) SaveMails();
    }
    // Also raised for a null list: the mails on show stay as they were, but whoever asked for a
    // refresh still gets an answer.
    onUserMailList.Call(&s_cloudMailList);
}

bool FirebaseCloudMailBox::IsReceivable(const FirebaseMailData& mail) {
    // The load is checked first, since an unset list reads as empty and would make old mails look
    // new.
    return state().s_mailSaves.isLoaded() && !state().s_mailSaves.Contains(mail.ID()) &&
           !mail.IsExpired(TimeManager::LocalNow()) && mail.IsAddressedTo(Cloud::PlayerID());
}

bool FirebaseCloudMailBox::ProcessRecvMail(const Mail& mail) {
    if (!Receive(mail)) return false;
    SaveMails();
    return true;
}

bool FirebaseCloudMailBox::Receive(const Mail& mail) {
    if (!mail || !IsReceivable(*mail)) return false;
    // Set before the attachments go out, so that a handler can ask which mail, and which receipt,
    // it is paying for.
    s_iReceivingMailID = mail->ID();
    ++s_iReceiptCount;
    for (const IAttachment* attachment : mail->attachments()) s_recvAttachment.Call(attachment);
    s_iReceivingMailID = 0;
    state().s_mailSaves.Add(mail->ID());
    return true;
}

} // namespace halvek
