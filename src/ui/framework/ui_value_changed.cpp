/*
 * Shows a positive difference on a label and destroys the object when its time is up; SetDiffValue
 * sets the deadline that Update watches.
 */
#include "ui/framework/ui_value_changed.h"

#include "engine/time/time.h"
#include "engine/widgets/label.h"

namespace halvek {

void UIValueChanged::Describe(Fields<UIValueChanged>& fields) {
    HALVEK_FIELDS(fields, m_objDiff, m_txtDiff, m_colIncrease, m_fLifeDuration);
}

void UIValueChanged::SetDiffValue(int iDiff) {
    // Set before the check for a loss, so that an object with nothing to show goes away too.
    m_fDeadTime = Time::time() + m_fLifeDuration;
    // Hidden first, so that whatever plays on it starts again.
    if (m_objDiff) m_objDiff->SetActive(false);
    if (iDiff <= 0) return;
    if (m_objDiff) m_objDiff->SetActive(true);
    if (!m_txtDiff) return;
    m_txtDiff->SetText("+" + std::to_string(iDiff));
    m_txtDiff->SetColor(m_colIncrease);
}

void UIValueChanged::Update() {
    if (Time::time() <= m_fDeadTime) return;
    // Keeps a further Update from asking for the destruction twice.
    m_fDeadTime = std::numeric_limits<float>::max();
    object().Destroy();
}

} // namespace halvek
