/*
 * Moves a pointer from start to end, again and again. Update places it and advances the progress;
 * after a full stroke it starts over and calls Retarget, where a subclass sets the next stroke.
 */
#include "ui/guide/ui_guide_drag_indicator.h"

#include "engine/scene/transform.h"
#include "engine/time/time.h"
#include "foundation/util/game_object_extensions.h"

namespace halvek {

void UIGuideDragIndicator::Describe(Fields<UIGuideDragIndicator>& fields) {
    fields.Base<UIGuideMissionIndicator>();
    HALVEK_FIELDS(fields, m_objIndicator, m_fDuration);
}

void UIGuideDragIndicator::Update() {
    if (!IsListed()) return;
    Place(Clamp(m_fProgress, 0.0f, 1.0f));
    // A duration of zero or less counts as one second.
    m_fProgress += Time::deltaTime() / (m_fDuration > 0.0f ? m_fDuration : 1.0f);
    if (m_fProgress <= 1.0f) return;
    m_fProgress = 0.0f;
    Retarget();
}

void UIGuideDragIndicator::Place(float along) {
    if (m_objIndicator)
        m_objIndicator->transform().SetPosition(Vector3(m_posStart + (m_posEnd - m_posStart) * along, 0.0f));
}

void UIGuideDragIndicator::ShowStroke(Vector2 start, Vector2 end) {
    m_posStart = start;
    m_posEnd = end;
    // Placed before it is shown, at the progress already reached, so a new aim in mid-stroke does
    // not restart it.
    Place(Clamp(m_fProgress, 0.0f, 1.0f));
    GameObjectExtensions::SafeSetActive(m_objIndicator, true);
}

void UIGuideDragIndicator::HideStroke() {
    GameObjectExtensions::SafeSetActive(m_objIndicator, false);
}

} // namespace halvek
