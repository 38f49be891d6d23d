/*
 * Gives a mail record its derived values: texts for the current language, the expiry date and the
 * list of attachments. They are worked out at each call and not stored, so a change of language
 * shows the next time a text is asked for.
 */
#include "services/mail/firebase_mail_data.h"

#include "engine/reflect/fields.h"
#include "framework/localization/text_language.h"

namespace halvek {

void FirebaseMailData::AttachmentData::Describe(Fields<AttachmentData>& fields) {
    HALVEK_FIELDS(fields, m_szKey, m_szValue);
}

void FirebaseMailData::Describe(Fields<FirebaseMailData>& fields) {
    HALVEK_FIELDS(fields, m_iID, m_eType, m_szTitle, m_szBody, m_szTargetUserID, m_dateSendMail,
                  m_iExpireHours, m_lstAttachments);
}

std::string FirebaseMailData::title() const {
    return TextLanguage::GetText(StringLocalizer::currentLanguage(), m_szTitle);
}

std::string FirebaseMailData::body() const {
    return TextLanguage::GetText(StringLocalizer::currentLanguage(), m_szBody);
}

DateTime FirebaseMailData::expireTime() const {
    const std::int64_t hoursInCalendar = (DateTime::MaxValue - sendTime()).Ticks() / TimeSpan::TicksPerHour;
    // A count of 0 or less means no expiry. One that would run past the end of the calendar is
    // treated alike, which keeps the sum below within range. A mail sent on 1 May at 10:00 with 48
    // hours expires on 3 May at 10:00.
    if (m_iExpireHours <= 0 || m_iExpireHours > hoursInCalendar) return DateTime::MaxValue;
    return sendTime().AddTicks(m_iExpireHours * TimeSpan::TicksPerHour);
}

Attachments FirebaseMailData::attachments() const {
    Attachments all;
    for (const AttachmentData& attachment : m_lstAttachments) all.push_back(&attachment);
    return all;
}

} // namespace halvek
