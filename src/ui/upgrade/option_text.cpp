/*
 * Puts an option's name or a value of it on a label, taking both the name and the unit from the
 * option's table row.
 */
#include "ui/upgrade/option_text.h"

#include "engine/core/format.h"
#include "engine/widgets/label.h"
#include "framework/localization/text_ex.h"
#include "game/data/tables/option_list.h"

namespace halvek::OptionText {

void ShowName(Ref<Label> label, OPTION option) {
    const auto row = OptionList::GetData(option);
    TextEx::SetLocalizedText(label, row ? row->optionName() : std::string());
}

void ShowValue(Ref<Label> label, OPTION option, float value, const std::string& prefix) {
    const auto row = OptionList::GetData(option);
    const std::string suffix = row ? row->suffix() : std::string();

    // The written number serves as the format, so that the unit follows the language.
    const std::string format =
        suffix == "%" ? FormatValue(value, "0.##%") : FormatValue(value, "0.##") + "{0}";
    // A value of 2.5 with prefix "+" gives "+2.5{0}", where the localized unit fills the slot; a
    // percentage already carries its sign and has no slot.
    TextEx::SetLocalizedTextFormat(label, suffix, prefix + format);
}

} // namespace halvek::OptionText
