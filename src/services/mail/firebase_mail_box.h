#pragma once

#include <deque>
#include <map>

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"
#include "services/mail/firebase_mail_data.h"

namespace halvek {

/// The mails on the server. Those whose time has not come wait, and join the others when it does.
class FirebaseMailBox : public Component {
public:
    using Mail = std::shared_ptr<FirebaseMailData>;

    static constexpr auto KEY_MAIL_ID_LIST = "MAIL_ID_LIST";
    static constexpr auto KEY_MAIL_ID_PREFIX = "MAIL_ID_";
    static constexpr char DELIMETER_MAIL_ID_LIST = ',';

    /// The list is null when nothing new is known.
    static inline EventEx::Type<const MailList*> onFirebaseMailList;

    static void Describe(Fields<FirebaseMailBox>& fields);

    static bool isInitialized() { return s_bInitialized; }
    static const std::map<int, Mail>& mailData() { return s_lstMails; }
    /// Newest first.
    static MailList sortedMailData();
    /// Null for an id that is not on the server.
    static Mail GetMailData(int id);

    /// The answer comes through `onFirebaseMailList`.
    static void RefreshMailBox();

protected:
    void OnDestroy() override;
    void OnStart() override;
    void Update() override;

private:
    void OnConfigInitialized(bool isReady);

    static void Forget();
    static void OnConfigFetched(bool success);
    static Mail ReadMail(int id);
    /// Whether there were any.
    static bool ReleaseDueMails();
    static void Publish();

    bool m_refreshMailOnStart = true;
    /// Real seconds from one refresh to the next; 0 for none.
    float m_fAutoRefreshInterval = 600.0f;

    static inline std::map<int, Mail> s_lstMails;
    static inline std::deque<Mail> s_queueReservedMail;
    static inline bool s_bInitialized = false;
    static inline double s_fLastRefreshTime = 0.0;
};

} // namespace halvek
