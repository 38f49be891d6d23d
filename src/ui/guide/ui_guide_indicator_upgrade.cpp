/*
 * Keeps a marker lit while the selected upgrade mode differs from m_eMode. Opening the pointer
 * reaches OnMode through Retarget with the current mode, and later mode events come straight to
 * it.
 */
#include "ui/guide/ui_guide_indicator_upgrade.h"

#include "foundation/util/game_object_extensions.h"

namespace halvek {

void UIGuideIndicatorUpgrade::Describe(Fields<UIGuideIndicatorUpgrade>& fields) {
    fields.Base<UIGuideMissionIndicator>();
    HALVEK_FIELDS(fields, m_eMode, m_objModeIndicator);
}

void UIGuideIndicatorUpgrade::OnStart() {
    UIGuideMissionIndicator::OnStart();
    _subscriptions.Add(UIDashboardUpgrade::onMode, {this, &UIGuideIndicatorUpgrade::OnMode});
}

void UIGuideIndicatorUpgrade::CloseSilently() {
    UIGuideMissionIndicator::CloseSilently();
    GameObjectExtensions::SafeSetActive(m_objModeIndicator, false);
}

void UIGuideIndicatorUpgrade::OnMode(UIDashboardUpgrade::UPGRADE_MODE selected) {
    // Mode events also arrive during missions that this pointer does not serve, and those leave
    // the marker untouched.
    if (IsListed()) GameObjectExtensions::SafeSetActive(m_objModeIndicator, selected != m_eMode);
}

} // namespace halvek
