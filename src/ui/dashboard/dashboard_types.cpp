/*
 * Enters the room mode's screen and the dashboard menu in `Types`.
 */
#include "ui/dashboard/dashboard_types.h"

#include "ui/dashboard/ui_dashboard_menu.h"

namespace halvek {

void RegisterDashboardTypes() {
    Types::Register<UIDashboardRoom, UIDashboardMenu>();
}

} // namespace halvek
