/*
 * Lists a notice's fields for reflection and looks up its title and body in the current language
 * on each call, so a language change shows at the next read.
 */
#include "services/config/firebase_notice_data.h"

#include "engine/reflect/fields.h"
#include "framework/localization/text_language.h"

namespace halvek {

void FirebaseNoticeData::Describe(Fields<FirebaseNoticeData>& fields) {
    HALVEK_FIELDS(fields, m_dateStart, m_szTitle, m_szBody, m_bRepeat, m_dateExpire);
}

std::string FirebaseNoticeData::title() const {
    return TextLanguage::GetText(StringLocalizer::currentLanguage(), m_szTitle);
}

std::string FirebaseNoticeData::body() const {
    return TextLanguage::GetText(StringLocalizer::currentLanguage(), m_szBody);
}

} // namespace halvek
