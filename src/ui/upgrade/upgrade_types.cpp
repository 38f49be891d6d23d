/*
 * Registers the widget classes of the upgrade screens with Types in one call. A new widget here
 * needs its header and an entry in one of the lists.
 */
#include "ui/upgrade/upgrade_types.h"

#include "ui/upgrade/ui_char_rank_obj_selector.h"
#include "ui/upgrade/ui_conversion_list_item.h"
#include "ui/upgrade/ui_dashboard_upgrade.h"
#include "ui/upgrade/ui_evolve_stars.h"
#include "ui/upgrade/ui_hero_up_indicator.h"
#include "ui/upgrade/ui_unit_detail_info.h"
#include "ui/upgrade/ui_unit_detail_option_up.h"
#include "ui/upgrade/ui_unit_list.h"
#include "ui/upgrade/ui_unit_list_item_hero.h"
#include "ui/upgrade/ui_unit_list_item_normal.h"

namespace halvek {

void RegisterUpgradeTypes() {
    Types::Register<UIDashboardUpgrade, UIConversionListItem, UIUnitDetailInfo, UIUnitDetailOptionUp>();
    // UIUnitListItem is listed beside its two subclasses because it is also used as it stands, as
    // in the detail popup.
    Types::Register<UIUnitListNormal, UIUnitListHero, UIUnitListItem, UIUnitListItemNormal,
                    UIUnitListItemHero>();
    Types::Register<UIHeroUpIndicator, UIAllHeroUpIndicator, UIUpgradeIndicator>();
    Types::Register<UIEvolveStars, UICharRankObjSelector>();
}

} // namespace halvek
