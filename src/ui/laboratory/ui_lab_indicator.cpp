/*
 * Turns UserManager's news of what can be upgraded into a count of 1 or 0 for the base indicator.
 * One class follows a tab or the whole laboratory, the other a single research.
 */
#include "ui/laboratory/ui_lab_indicator.h"

#include "game/data/profile/user_manager.h"

namespace halvek {

void UILabIndicator::Describe(Fields<UILabIndicator>& fields) {
    fields.Base<UIBaseIndicator>();
    HALVEK_FIELDS(fields, m_iTabNo);
}

void UILabIndicator::OnLabTabUpgradable(int tab, bool upgradable) {
    // The event speaks of one tab, so the overall state is asked for instead: tab 2 may run out
    // while tab 3 still keeps the light on.
    if (m_iTabNo <= 0) {
        UpdateCount(UserManager::isLabUpgradable() ? 1 : 0);
    } else if (tab == m_iTabNo) {
        UpdateCount(upgradable ? 1 : 0);
    }
}

void UILabIndicator::OnCreate() {
    UserManager::onLabTabUpgradable.Add({this, &UILabIndicator::OnLabTabUpgradable});
    // Passing its own tab number makes the comparison succeed, which sets the first state without
    // waiting for an event.
    OnLabTabUpgradable(m_iTabNo, UserManager::GetLabTabUpgradable(m_iTabNo));
}

void UILabIndicator::OnDestroy() {
    UserManager::onLabTabUpgradable.Delete({this, &UILabIndicator::OnLabTabUpgradable});
}

void UILabItemIndicator::SetLabItem(std::shared_ptr<HalvekLab> research) {
    m_labData = std::move(research);
    UpdateCount(UserManager::IsLabUpgradable(m_labData) ? 1 : 0);
}

void UILabItemIndicator::OnLabUpgradable(int labId, bool) {
    // The argument is a copy of the pointer, so SetLabItem can move it back into the member while
    // asking for the state again.
    if (m_labData && m_labData->Key == labId) SetLabItem(m_labData);
}

void UILabItemIndicator::OnCreate() {
    UserManager::onLabItemUpgradable.Add({this, &UILabItemIndicator::OnLabUpgradable});
    UpdateCount(0);
}

void UILabItemIndicator::OnDestroy() {
    UserManager::onLabItemUpgradable.Delete({this, &UILabItemIndicator::OnLabUpgradable});
}

} // namespace halvek
