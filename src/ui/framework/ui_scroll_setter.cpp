/*
 * Slides a list's content from where it stands to a target worked out once, at the end of the
 * frame of the request. A new request stops the running slide. While the component is inactive
 * only the target is remembered, and OnStart picks it up.
 */
#include "ui/framework/ui_scroll_setter.h"

#include "engine/time/time.h"

namespace halvek {

void UIScrollSetter::Describe(Fields<UIScrollSetter>& fields) {
    HALVEK_FIELDS(fields, m_transContents, m_transMask, m_fScrollDuration);
}

void UIScrollSetter::SetScrollPosition(Ref<RectTransform> transItem) {
    m_coScroll.Stop();
    m_transScrollTarget = transItem;
    if (isActiveAndEnabled()) m_coScroll = StartRoutine(CoScroll(m_fScrollDuration));
}

void UIScrollSetter::OnStart() {
    if (m_transScrollTarget) SetScrollPosition(m_transScrollTarget);
}

Routine UIScrollSetter::CoScroll(float duration) {
    // The list may still be being filled.
    co_yield EndOfFrame;
    if (!m_transContents) co_return;

    const Vector2 start = m_transContents->AnchoredPosition();
    const Vector2 end = TargetPosition();
    for (float elapsed = 0.0f; elapsed < duration;) {
        co_yield NextFrame;
        elapsed += Time::deltaTime();
        m_transContents->SetAnchoredPosition(Lerp(start, end, elapsed / duration));
    }
    // The loop may step past the duration, or not run at all when it is zero, so the end position
    // is set exactly.
    m_transContents->SetAnchoredPosition(end);
    m_transScrollTarget = nullptr;
}

Vector2 UIScrollSetter::TargetPosition() const {
    if (!m_transScrollTarget || !m_transMask) return Vector2(0.0f);
    const Vector2 item = m_transScrollTarget->AnchoredPosition();
    const Vector2 content = m_transContents->Size();
    const Vector2 halfMask = m_transMask->Size() / 2.0f;
    // An item at x 500 in a window 400 wide gives 500 - 200, so the content moves to -300; at x
    // 100 the clamp holds it at 0.
    return {-Clamp(item.x - halfMask.x, 0.0f, content.x),
            Clamp(content.y - (item.y + halfMask.y), 0.0f, content.y)};
}

} // namespace halvek
