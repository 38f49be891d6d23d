/*
 * Finds or adds the binding on a label's own object and passes ids and formats on to it, so that
 * the label keeps following the language. The binding's fields are set before SetTextID, which
 * redraws with them at once if the binding has started.
 */
#include "framework/localization/text_ex.h"

#include "framework/localization/ui_localized_text.h"

namespace halvek::TextEx {

void SetLocalizedText(Ref<Label> text, std::string szTextID) {
    SetLocalizedTextFormat(text, std::move(szTextID), {});
}

void SetLocalizedTextOneLine(Ref<Label> text, std::string szTextID) {
    if (!text) return;
    text->object().GetOrAddComponent<UILocalizedText>()->m_bRemoveNewLine = true;
    SetLocalizedText(text, std::move(szTextID));
}

void SetLocalizedTextFormat(Ref<Label> text, std::string szTextID, std::string szFormat) {
    if (!text) return;
    const Ref<UILocalizedText> binding = text->object().GetOrAddComponent<UILocalizedText>();
    // An empty format also removes one left by an earlier call.
    binding->m_szFormat = std::move(szFormat);
    binding->SetTextID(std::move(szTextID));
}

void ClearText(Ref<Label> text) {
    if (!text) return;
    // Emptied through the binding, or the next change of language would bring the old text back.
    if (const auto binding = text->GetComponent<UILocalizedText>()) {
        binding->Clear();
    } else {
        text->SetText({});
    }
}

std::string GetTextID(Ref<Label> text) {
    const auto binding = text ? text->GetComponent<UILocalizedText>() : nullptr;
    return binding ? binding->textID() : std::string();
}

} // namespace halvek::TextEx
