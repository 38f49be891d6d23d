/*
 * Keeps the server's mails in two places: a queue of those whose send time is still ahead, and a
 * map by id of those already sent. A fetch rebuilds both from the remote configuration, and Update
 * moves mails from the queue to the map as they fall due. After either change Publish sends out a
 * sorted copy. The lists are static, so they outlive the component and are emptied by Forget.
 */
#include "services/mail/firebase_mail_box.h"

#include "engine/scene/loop.h"
#include "engine/time/time.h"
#include "framework/time/time_manager.h"
#include "services/config/firebase_config.h"
#include "services/config/remote_text.h"

namespace halvek {

void FirebaseMailBox::Describe(Fields<FirebaseMailBox>& fields) {
    HALVEK_FIELDS(fields, m_refreshMailOnStart, m_fAutoRefreshInterval);
}

MailList FirebaseMailBox::sortedMailData() {
    MailList mails;
    for (const auto& [id, mail] : s_lstMails) mails.push_back(mail);
    // The map yields ascending ids and the sort is stable, so mails with the same send time stay
    // in id order.
    std::ranges::stable_sort(mails, std::greater{}, &FirebaseMailData::sendTime);
    return mails;
}

FirebaseMailBox::Mail FirebaseMailBox::GetMailData(int id) {
    const auto found = s_lstMails.find(id);
    return found != s_lstMails.end() ? found->second : nullptr;
}

void FirebaseMailBox::RefreshMailBox() {
    // Noted before the fetch, whatever comes of it. Otherwise Update would find the list stale
    // again on the next frame and ask once more.
    s_fLastRefreshTime = Time::realtime();
    if (FirebaseConfig::FetchAsync(&OnConfigFetched)) return;
    if (s_bInitialized) {
        onFirebaseMailList.Call(nullptr);
    } else {
        // No fetch was started and there is no list yet, so the values already held are read as if
        // they had just arrived. Passing true skips the early exit for an empty id list, so
        // listeners get a list, if an empty one.
        OnConfigFetched(true);
    }
}

void FirebaseMailBox::OnDestroy() {
    FirebaseConfig::isInitialized.DelObserver({this, &FirebaseMailBox::OnConfigInitialized});
}

void FirebaseMailBox::OnStart() {
    Loop::Add(Loop::Stage::Reset, &Forget);
    FirebaseConfig::isInitialized.AddObserver({this, &FirebaseMailBox::OnConfigInitialized}, true);
}

void FirebaseMailBox::Update() {
    if (ReleaseDueMails()) Publish();

    // With an interval of 600 and a refresh at 50 seconds, the next is due at 650. An interval of
    // 0 would be stale on every frame, which is why the next line asks for more than 0.
    const bool isStale = Time::realtime() - s_fLastRefreshTime >= m_fAutoRefreshInterval;
    if (isStale && m_fAutoRefreshInterval > 0.0f && FirebaseConfig::isInitialized.value()) RefreshMailBox();
}

void FirebaseMailBox::OnConfigInitialized(bool isReady) {
    if (isReady && m_refreshMailOnStart) RefreshMailBox();
}

void FirebaseMailBox::Forget() {
    s_lstMails.clear();
    s_queueReservedMail.clear();
    s_bInitialized = false;
    s_fLastRefreshTime = 0.0;
}

void FirebaseMailBox::OnConfigFetched(bool success) {
    // With no list yet, the values kept from an earlier launch are better than none.
    if (!success && (s_bInitialized || FirebaseConfig::GetString(KEY_MAIL_ID_LIST).empty())) {
        onFirebaseMailList.Call(nullptr);
        return;
    }
    s_lstMails.clear();
    s_queueReservedMail.clear();

    const DateTime now = TimeManager::LocalNow();
    const auto ids =
        SplitAt(FirebaseConfig::GetString(KEY_MAIL_ID_LIST), DELIMETER_MAIL_ID_LIST, EmptyParts::Drop);
    // A list of "3,x,3,0,7" gives 3 and 7.
    for (const int id : ListedIds<int>(ids)) {
        const Mail mail = ReadMail(id);
        if (mail && !mail->IsExpired(now)) s_queueReservedMail.push_back(mail);
    }
    // Oldest first, as ReleaseDueMails looks no further than the front of the queue.
    std::ranges::stable_sort(s_queueReservedMail, {}, &FirebaseMailData::sendTime);
    ReleaseDueMails();

    // Counts the entries, not the usable mails: a list whose records are all expired is still a
    // known list.
    if (!ids.empty()) s_bInitialized = true;
    Publish();
}

FirebaseMailBox::Mail FirebaseMailBox::ReadMail(int id) {
    Mail mail = FirebaseConfig::GetValue<FirebaseMailData>(KEY_MAIL_ID_PREFIX + std::to_string(id));
    // The map is keyed by the id inside the record, so a record that names another id could take
    // that mail's place.
    if (mail && mail->ID() == id) return mail;
    Debug::LogErrorFormat("Mail {0} has no usable record", id);
    return nullptr;
}

bool FirebaseMailBox::ReleaseDueMails() {
    bool isAnyReleased = false;
    // At 10:00, mails sent at 9:00 and 10:00 are released and one for 12:00 stops the loop.
    while (!s_queueReservedMail.empty() &&
           !s_queueReservedMail.front()->IsReserved(TimeManager::LocalNow())) {
        s_lstMails[s_queueReservedMail.front()->ID()] = s_queueReservedMail.front();
        s_queueReservedMail.pop_front();
        isAnyReleased = true;
    }
    return isAnyReleased;
}

void FirebaseMailBox::Publish() {
    const MailList mails = sortedMailData();
    onFirebaseMailList.Call(&mails);
}

} // namespace halvek
