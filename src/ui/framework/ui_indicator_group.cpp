#include "ui/framework/ui_indicator_group.h"

namespace halvek {

void UIIndicatorGroup::Describe(Fields<UIIndicatorGroup>& fields) {
    HALVEK_FIELDS(fields, m_objIndicator, m_lstSubIndicators);
}

void UIIndicatorGroup::InitIndicators() {
    ShowBadge(false);
    for (const Ref<UIBaseIndicator>& indicator : m_lstSubIndicators) {
        if (indicator) indicator->Subscribe({this, &UIIndicatorGroup::OnSubCount}, false);
    }
    UpdateCount();
}

void UIIndicatorGroup::UpdateCount() {
    int sum = 0;
    for (const Ref<UIBaseIndicator>& indicator : m_lstSubIndicators) {
        if (indicator) sum += indicator->counter();
    }
    if (sum == m_iCount.Value()) return;
    m_iCount.SetValue(sum);
    ShowBadge(sum > 0);
}

void UIIndicatorGroup::Clear() {
    for (const Ref<UIBaseIndicator>& indicator : m_lstSubIndicators) {
        if (indicator) indicator->Unsubscribe({this, &UIIndicatorGroup::OnSubCount});
    }
    m_iCount.SetValue(0);
    ShowBadge(false);
}

void UIIndicatorGroup::ShowBadge(bool shown) {
    if (m_objIndicator) m_objIndicator->SetActive(shown);
}

void UIMenuUsableIndicator::Describe(Fields<UIMenuUsableIndicator>& fields) {
    HALVEK_FIELDS(fields, m_indicatorRed, m_indicatorBlue, m_indicatorGreen);
}

void UIMenuUsableIndicator::OnCreate() {
    for (const Ref<UIIndicatorGroup>& group : {m_indicatorRed, m_indicatorBlue, m_indicatorGreen}) {
        if (group) group->count().AddObserver({this, &UIMenuUsableIndicator::OnGroupCount}, false);
    }
}

void UIMenuUsableIndicator::ShowMostUrgent() {
    bool chosen = false;
    for (const Ref<UIIndicatorGroup>& group : {m_indicatorRed, m_indicatorBlue, m_indicatorGreen}) {
        if (!group) continue;
        const bool shown = !chosen && group->count().Value() > 0;
        group->object().SetActive(shown);
        chosen = chosen || shown;
    }
}

} // namespace halvek
