/*
 * Looks up a text id and its format in the string table and draws the result on the label.
 * OnStart, SetTextID and the onLanguage event all draw through OnLanguage, which does nothing
 * until the component has started and has a label.
 */
#include "framework/localization/ui_localized_text.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"

namespace halvek {

void UILocalizedText::Describe(Fields<UILocalizedText>& fields) {
    HALVEK_FIELDS(fields, m_textID, m_txtLocalized, m_szFormat, m_bRemoveNewLine);
}

void UILocalizedText::OnCreate() {
    if (!m_txtLocalized) m_txtLocalized = GetComponent<Label>();
    if (m_textID.empty() && m_txtLocalized) m_textID = m_txtLocalized->text();
}

void UILocalizedText::OnStart() {
    m_isStarted = true;
    // Taken before the first draw, which may replace it.
    m_fontOriginal = m_txtLocalized->font();
    OnLanguage(StringLocalizer::currentLanguage());
    StringLocalizer::onLanguage.Add({this, &UILocalizedText::OnLanguage});
}

void UILocalizedText::OnDestroy() {
    StringLocalizer::onLanguage.Delete({this, &UILocalizedText::OnLanguage});
}

void UILocalizedText::SetTextID(std::string textID) {
    m_textID = std::move(textID);
    OnLanguage(StringLocalizer::currentLanguage());
}

void UILocalizedText::OnLanguage(StringLocalizer::LANGUAGE) {
    if (!m_isStarted || !m_txtLocalized) return;
    std::string text = StringLocalizer::GetLocalizedString(m_textID);
    // The format is an id too, though a literal works because a miss returns it: Lv. {0} with Boss
    // gives Lv. Boss.
    if (!m_szFormat.empty()) text = Format(StringLocalizer::GetLocalizedString(m_szFormat), text);
    // Done after the formatting, so that breaks from the format go as well.
    if (m_bRemoveNewLine) std::erase(text, '\n');
    m_txtLocalized->SetText(std::move(text));
    m_txtLocalized->SetFont(StringLocalizer::currentDefaultFont().value_or(m_fontOriginal));
}

void UILocalizedText::Clear() {
    m_textID.clear();
    m_szFormat.clear();
    // On a hidden object the label has not been looked up yet.
    if (const Ref<Label> label = m_txtLocalized ? m_txtLocalized : GetComponent<Label>()) label->SetText({});
}

} // namespace halvek
