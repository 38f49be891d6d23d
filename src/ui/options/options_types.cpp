/*
 * Registers the options popup, its base, and the language button and popup.
 */
#include "ui/options/options_types.h"

#include "ui/options/ui_button_language.h"
#include "ui/options/ui_option.h"

namespace halvek {

void RegisterOptionsTypes() {
    Types::Register<UIOptionBase, UIOption, UIButtonLanguage, UIPopupLanguage>();
}

} // namespace halvek
