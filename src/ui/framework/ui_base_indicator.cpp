/*
 * Turns a count into a badge: it stores the value for observers, shows the object above 0 and
 * writes the number, with both widgets optional.
 */
#include "ui/framework/ui_base_indicator.h"

#include "engine/widgets/label.h"

namespace halvek {

void UIBaseIndicator::Describe(Fields<UIBaseIndicator>& fields) {
    HALVEK_FIELDS(fields, m_objIndicator, m_txtIndicatorCount);
}

void UIBaseIndicator::UpdateCount(int iCount) {
    m_iCounter.SetValue(iCount);
    if (m_objIndicator) m_objIndicator->SetActive(iCount > 0);
    if (m_txtIndicatorCount) m_txtIndicatorCount->SetText(std::to_string(iCount));
}

} // namespace halvek
