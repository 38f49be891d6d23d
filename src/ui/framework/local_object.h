/*
 * Ties a group of objects to one language and switches them on or off together when the language
 * is set.
 */
#pragma once

#include "framework/localization/string_localizer.h"

namespace halvek {

/// Objects that are shown in one language only.
struct LocalObject {
    static void Describe(Fields<LocalObject>& fields) { HALVEK_FIELDS(fields, m_eLanguage, m_objects); }

    void SetLanguage(StringLocalizer::LANGUAGE argLanguage) const {
        for (const Ref<Object>& object : m_objects) {
            // Empty slots are skipped; objects of any other language are hidden.
            if (object) object->SetActive(argLanguage == m_eLanguage);
        }
    }

    StringLocalizer::LANGUAGE m_eLanguage{};
    std::vector<Ref<Object>> m_objects;
};

} // namespace halvek
