#pragma once

#include "framework/localization/string_localizer.h"

namespace halvek {

/// A text in two languages, as notices and mails carry it: {"kor": ..., "eng": ...}.
struct TextLanguage {
    static void Describe(Fields<TextLanguage>& fields);

    /// Reads `argText` as such an object; any other text comes back as it is.
    static std::string GetText(StringLocalizer::LANGUAGE language, const std::string& argText);

    /// English for every language but Korean.
    const std::string& GetText(StringLocalizer::LANGUAGE language) const {
        return language == StringLocalizer::LANGUAGE::KOREAN ? kor : eng;
    }

    std::string kor;
    std::string eng;
};

} // namespace halvek
