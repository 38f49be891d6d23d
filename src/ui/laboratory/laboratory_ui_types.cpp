/*
 * Registers the laboratory's screen, its list rows and both kinds of indicator with Types.
 */
#include "ui/laboratory/laboratory_ui_types.h"

#include "ui/laboratory/ui_lab_indicator.h"
#include "ui/laboratory/ui_lab_list_item.h"
#include "ui/laboratory/ui_laboratory.h"

namespace halvek {

void RegisterLaboratoryUiTypes() {
    Types::Register<UILabIndicator, UILabItemIndicator, UILabListItem, UILaboratory>();
}

} // namespace halvek
