/*
 * Registers the message popup, the yes/no question and the notice popup as component types.
 */
#include "ui/system/system_types.h"

#include "ui/system/ui_system_notice.h"
#include "ui/system/ui_system_popup.h"
#include "ui/system/ui_system_popup_yes_no.h"

namespace halvek {

void RegisterSystemTypes() {
    Types::Register<UISystemPopup, UISystemPopupYesNo, UISystemNotice>();
}

} // namespace halvek
