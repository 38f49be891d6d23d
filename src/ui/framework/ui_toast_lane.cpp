#include "ui/framework/ui_toast_lane.h"

#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "ui/framework/ui_focus_object.h"

namespace halvek {

namespace {

/// Whether the newest window that takes the back key lays a dimmer over everything behind it.
bool IsScreenDimmed() {
    const Ref<UIFocusObject> focused = UIFocusObject::GetFocusedObject();
    if (!focused) return false;
    const Ref<ColorFill> dimmer = focused->GetComponent<ColorFill>();
    return dimmer && dimmer->BlocksTouches();
}

} // namespace

void UIToastLane::Describe(Fields<UIToastLane>& fields) {
    HALVEK_FIELDS(fields, m_objRoot, m_fTopOverWindow, m_fTopOverField);
}

void UIToastLane::LateUpdate() {
    if (!m_objRoot || !m_objRoot->activeSelf()) return;
    RectTransform& rect = *Ref(RectTransform::Of(*m_objRoot));
    const float top = IsScreenDimmed() ? m_fTopOverWindow : m_fTopOverField;
    const Vector2 place = rect.AnchoredPosition();
    if (place.y != -top) rect.SetAnchoredPosition({place.x, -top});
}

} // namespace halvek
