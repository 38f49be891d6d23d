/*
 * Declares the button that stands for one language and the popup that holds such buttons.
 */
#pragma once

#include "framework/localization/string_localizer.h"
#include "ui/framework/ui_popup_global.h"

namespace halvek {

class Image;
class Label;

/// Names a language in that language, and chooses it.
class UIButtonLanguage : public Component {
public:
    static void Describe(Fields<UIButtonLanguage>& fields);

    void OnClick() { StringLocalizer::SetCurrentLanguage(m_language); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLanguage(StringLocalizer::LANGUAGE language);

    // A click selects this value and the highlight is compared with it, so two buttons with the
    // same value would light up together.
    StringLocalizer::LANGUAGE m_language = StringLocalizer::LANGUAGE::KOREAN;
    Ref<Label> m_txtLanguage;
    Ref<Image> m_imgBackground;
    Color m_colSelected{0.0f, 0.0f, 1.0f};
    Color m_colNormal{0.5f, 0.5f, 0.5f};
    Ref<Object> m_objSelected;
};

/// Holds the language buttons.
class UIPopupLanguage : public UIPopupGlobal<UIPopupLanguage> {
private:
    // Starts out closed, until the options popup asks for it with RequestOpen.
    void OnStart() override { CloseSilently(); }
};

} // namespace halvek
