/*
 * Opens and closes a pointer in step with the guide panel. All three guide events lead to
 * OnGuideChanged, which compares the present mission's name with m_questNames and then reads the
 * panel's state, so it does not matter which event came. Each opening ends in Retarget, where
 * subclasses aim.
 */
#include "ui/guide/ui_guide_mission_indicator.h"

#include "ui/guide/ui_guide_mission.h"

namespace halvek {

void UIGuideMissionIndicator::Describe(Fields<UIGuideMissionIndicator>& fields) {
    fields.Base<UIPopupBase>();
    HALVEK_FIELDS(fields, m_questNames);
}

void UIGuideMissionIndicator::OnCreate() {
    UIPopupBase::OnCreate();
    // It opens and closes at every change of the hint.
    m_bPlayDefaultSound = false;
    CloseSilently();
}

void UIGuideMissionIndicator::OnStart() {
    for (auto* event : {&UIGuideMission::onGuideDetail, &UIGuideMission::onGuideInitialized,
                        &UIGuideMission::onGuideComplete}) {
        _subscriptions.Add(*event, {this, &UIGuideMissionIndicator::OnGuideChanged});
    }
    // Catches up when the guide was initialized before this pointer started.
    if (UIGuideMission::isInitialized()) OnGuideChanged(UIGuideMission::GetPopup());
}

void UIGuideMissionIndicator::OnDestroy() {
    UIPopupBase::OnDestroy();
    _subscriptions.Clear();
}

void UIGuideMissionIndicator::Open(EventEx::On<> onClose) {
    UIPopupBase::Open(std::move(onClose));
    Retarget();
}

bool UIGuideMissionIndicator::IsListed() const {
    return std::ranges::count(m_questNames, UIGuideMission::questName()) > 0;
}

void UIGuideMissionIndicator::OnGuideChanged(Ref<UIGuideMission> guide) {
    // A mission that is not listed leaves the pointer as it is, so it has to be closed while its
    // own mission's name is still current.
    if (!guide || !IsListed()) return;
    if (!guide->isPlayDetailGuide() || guide->questCompleted()) return Close();
    CloseSilently();
    Open();
}

} // namespace halvek
