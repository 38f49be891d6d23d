/*
 * Picks one language out of a text that may be JSON.
 */
#include "framework/localization/text_language.h"

namespace halvek {

void TextLanguage::Describe(Fields<TextLanguage>& fields) {
    HALVEK_FIELDS(fields, kor, eng);
}

std::string TextLanguage::GetText(StringLocalizer::LANGUAGE language, const std::string& argText) {
    try {
        const Json json = Json::Parse(argText);
        // A text such as 12 parses as JSON but is no object, so it comes back unchanged.
        return json.IsObject() ? FromJson<TextLanguage>(json).GetText(language) : argText;
    } catch (const JsonError&) {
        return argText;
    }
}

} // namespace halvek
