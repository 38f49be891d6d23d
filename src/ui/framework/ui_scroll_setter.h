#pragma once

#include "engine/widgets/rect_transform.h"

namespace halvek {

/// Scrolls a list smoothly until one of its items is in the middle of the window.
class UIScrollSetter : public Component {
public:
    static void Describe(Fields<UIScrollSetter>& fields);

    /// Without an item it scrolls to the beginning. A setter that is not running yet scrolls when it starts.
    void SetScrollPosition(Ref<RectTransform> transItem);

protected:
    void OnStart() override;

private:
    Routine CoScroll(float duration);
    Vector2 TargetPosition() const;

    Ref<RectTransform> m_transContents;
    Ref<RectTransform> m_transMask;
    float m_fScrollDuration = 0.5f;
    RoutineHandle m_coScroll;
    Ref<RectTransform> m_transScrollTarget;
};

} // namespace halvek
