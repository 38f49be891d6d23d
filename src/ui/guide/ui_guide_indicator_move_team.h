#pragma once

#include "ui/guide/ui_guide_drag_indicator.h"

namespace halvek {

class Camera;

/// Drags the newest member of the team across the battlefield, towards the middle.
class UIGuideIndicatorMoveTeam : public UIGuideDragIndicator {
public:
    static void Describe(Fields<UIGuideIndicatorMoveTeam>& fields);

private:
    void Retarget() override;

    Ref<Camera> m_camUI;
    /// In canvas world units.
    float m_fMoveDistance = 20.0f;
    /// Applied to the member's place on the field.
    float m_fStartPosScaler = 0.7f;
};

} // namespace halvek
