#pragma once

#include "ui/guide/ui_guide_mission_indicator.h"

namespace halvek {

/// The base of the pointers that act out a drag, over and over. Each stroke is aimed anew and renews the
/// hint, so they stay for as long as there is something to drag.
class UIGuideDragIndicator : public UIGuideMissionIndicator {
public:
    static void Describe(Fields<UIGuideDragIndicator>& fields);

protected:
    /// In canvas world units.
    void ShowStroke(Vector2 start, Vector2 end);
    void HideStroke();
    /// `along` runs from 0 to 1.
    virtual void Place(float along);

private:
    void Update() override;

    Ref<Object> m_objIndicator;
    float m_fDuration = 1.0f;
    Vector2 m_posStart{};
    Vector2 m_posEnd{};
    float m_fProgress = 0.0f;
};

} // namespace halvek
