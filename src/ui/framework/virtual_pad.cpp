/*
 * Turns a touch into a vector at most 1 long and moves the stick to match, using the area size
 * measured in OnStart.
 */
#include "ui/framework/virtual_pad.h"

namespace halvek {

void VirtualPad::Describe(Fields<VirtualPad>& fields) {
    HALVEK_FIELDS(fields, m_tranTouchArea, m_tranStick);
}

void VirtualPad::SetInput(Vector2 posInput) {
    constexpr float kStickTravel = 1.0f / 3;
    if (Length(posInput) > 1.0f) posInput = Normalized(posInput);
    m_vecInput = Vector3(posInput, 0.0f);
    // The stick travels up to a third of the area's size from its anchor.
    if (m_tranStick) m_tranStick->SetAnchoredPosition(posInput * m_vecTouchAreaSize * kStickTravel);
}

void VirtualPad::OnDrag(const PointerEvent& event) {
    if (!m_tranTouchArea || m_vecTouchAreaSize.x <= 0.0f || m_vecTouchAreaSize.y <= 0.0f) return;
    // Maps 0 to size onto -1 to 1: x = 150 in an area 200 wide gives 0.5.
    SetInput(event.LocalPosition(*m_tranTouchArea) / m_vecTouchAreaSize * 2.0f - 1.0f);
}

void VirtualPad::OnStart() {
    if (!m_tranTouchArea) m_tranTouchArea = RectTransform::Of(object());
    m_vecTouchAreaSize = m_tranTouchArea->Size();
}

void ScreenLook::Describe(Fields<ScreenLook>& fields) {
    HALVEK_FIELDS(fields, Sensitivity);
}

} // namespace halvek
