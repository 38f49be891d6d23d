/*
 * Writes a language's name on its button and highlights the button of the current language. A
 * click only sets the language. The highlight follows from StringLocalizer::onLanguage, which
 * reaches the old choice as well as the new one.
 */
#include "ui/options/ui_button_language.h"

#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "foundation/util/game_object_extensions.h"

namespace halvek {

void UIButtonLanguage::Describe(Fields<UIButtonLanguage>& fields) {
    HALVEK_FIELDS(fields, m_language, m_txtLanguage, m_imgBackground, m_colSelected, m_colNormal,
                  m_objSelected);
    HALVEK_ACTIONS(fields, OnClick);
}

void UIButtonLanguage::OnStart() {
    if (m_txtLanguage) m_txtLanguage->SetText(StringLocalizer::GetLanguageName(m_language));
    // Applied by hand, so that the highlight is right before any change is announced.
    OnLanguage(StringLocalizer::currentLanguage());
    StringLocalizer::onLanguage.Add({this, &UIButtonLanguage::OnLanguage});
}

void UIButtonLanguage::OnDestroy() {
    StringLocalizer::onLanguage.Delete({this, &UIButtonLanguage::OnLanguage});
}

void UIButtonLanguage::OnLanguage(StringLocalizer::LANGUAGE language) {
    const bool selected = language == m_language;
    if (m_imgBackground) m_imgBackground->SetColor(selected ? m_colSelected : m_colNormal);
    GameObjectExtensions::SafeSetActive(m_objSelected, selected);
}

} // namespace halvek
