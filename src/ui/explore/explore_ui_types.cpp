/*
 * Registers the exploration screen, its badge and its character entries with the type system in
 * one call.
 */
#include "ui/explore/explore_ui_types.h"

#include "ui/explore/ui_explore.h"
#include "ui/explore/ui_explore_indicator.h"
#include "ui/explore/ui_explore_unit.h"

namespace halvek {

void RegisterExploreUiTypes() {
    Types::Register<UIExplore, UIExploreIndicator, UIExploreUnit>();
}

} // namespace halvek
