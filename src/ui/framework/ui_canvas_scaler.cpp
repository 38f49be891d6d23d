#include "ui/framework/ui_canvas_scaler.h"

#include "engine/widgets/canvas.h"
#include "ui/framework/ui_event_manager.h"

namespace halvek {

float UICanvasScaler::GetAspectRatioMultiplier() {
    const Vector2 published = UIEventManager::resolution();
    const Vector2 resolution = published == Vector2(0.0f) ? Screen::Size() : published;
    const Axis axis = MatchesHeight(resolution) ? kVertical : kHorizontal;
    return s_referenceResolution[axis] / resolution[axis];
}

void UICanvasScaler::OnCreate() {
    m_canvasScaler = GetComponent<CanvasScaler>();
    if (!m_canvasScaler) return;
    s_referenceResolution = m_canvasScaler->referenceResolution;
    s_fReferenceAspectRatio = GetReferenceAspectRatio();
}

void UICanvasScaler::OnStart() {
    UIEventManager::onScreenResolution.AddObserver({this, &UICanvasScaler::OnResolution}, true);
}

void UICanvasScaler::OnDestroy() {
    UIEventManager::onScreenResolution.DelObserver({this, &UICanvasScaler::OnResolution});
}

void UICanvasScaler::OnResolution(Vector2 resolution) {
    if (m_canvasScaler) m_canvasScaler->matchWidthOrHeight = MatchesHeight(resolution) ? 1.0f : 0.0f;
}

} // namespace halvek
