#pragma once

#include "engine/scene/action_list.h"
#include "engine/widgets/pointer_event.h"

namespace halvek {

/// Tells presses, clicks and swipes in four directions apart. A drag makes at most one swipe.
class UIGestureMenu : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<UIGestureMenu>& fields);

    void OnPointerDown(const PointerEvent&) override { m_eventBtnDown.Invoke(); }
    void OnPointerClick(const PointerEvent&) override { m_eventBtnClick.Invoke(); }
    void OnBeginDrag(const PointerEvent&) override { m_bEventInvoked = false; }
    void OnDrag(const PointerEvent& event) override;

    /// A share of the screen's height, for swipes in any direction.
    float m_fThreshold = 0.1f;
    bool m_bInverse = true;
    ActionList<> m_eventBtnDown;
    ActionList<> m_eventBtnClick;
    ActionList<> m_eventUp;
    ActionList<> m_eventDown;
    ActionList<> m_eventLeft;
    ActionList<> m_eventRight;

private:
    bool m_bEventInvoked = false;
};

} // namespace halvek
