#pragma once

#include "framework/localization/string_localizer.h"

namespace halvek {

class Label;

/// Binds a label to a text id, and redraws it in every new language. Without an id of its own it takes the
/// label's text for one. Nothing is drawn before it starts.
class UILocalizedText : public Component {
public:
    static void Describe(Fields<UILocalizedText>& fields);

    const std::string& textID() const { return m_textID; }
    void SetTextID(std::string textID);

    void OnLanguage(StringLocalizer::LANGUAGE language);

    /// Empties the id, the format and the label.
    void Clear();

    /// The id of a text that takes this one at its "{0}"; empty for none.
    std::string m_szFormat;
    bool m_bRemoveNewLine = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::string m_textID;
    Ref<Label> m_txtLocalized;
    bool m_isStarted = false;
    FontFace m_fontOriginal = FontFace::Korean;
};

} // namespace halvek
