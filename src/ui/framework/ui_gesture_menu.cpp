#include "ui/framework/ui_gesture_menu.h"

#include "engine/render/screen.h"

namespace halvek {

void UIGestureMenu::Describe(Fields<UIGestureMenu>& fields) {
    HALVEK_FIELDS(fields, m_fThreshold, m_bInverse, m_eventBtnDown, m_eventBtnClick, m_eventUp, m_eventDown,
                  m_eventLeft, m_eventRight);
}

void UIGestureMenu::OnDrag(const PointerEvent& event) {
    if (m_bEventInvoked) return;
    const Vector2 stroke = (event.position - event.pressPosition) * (m_bInverse ? -1.0f : 1.0f);
    const bool vertical = std::abs(stroke.y) > std::abs(stroke.x);
    const float reach = (vertical ? stroke.y : stroke.x) / Screen::Height();
    if (std::abs(reach) <= m_fThreshold) return;

    m_bEventInvoked = true;
    if (vertical) {
        (reach > 0.0f ? m_eventUp : m_eventDown).Invoke();
    } else {
        (reach > 0.0f ? m_eventRight : m_eventLeft).Invoke();
    }
}

} // namespace halvek
