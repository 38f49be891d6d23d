/*
 * Fits a set of rectangles into the usable part of the screen by turning a pixel area into anchor
 * fractions. Orientation and resolution events both lead to ApplySafeArea, which reads the area,
 * takes off the border and sets the anchors. The banner variant overrides these steps to drop the
 * border or the whole inset.
 */
#include "ui/framework/ui_canvas_safe_area.h"

#include "engine/core/service.h"
#include "engine/widgets/native_display.h"
#include "ui/framework/ui_event_manager.h"

namespace halvek {

void UICanvasSafeArea::Describe(Fields<UICanvasSafeArea>& fields) {
    HALVEK_FIELDS(fields, m_arrRectTransforms, m_bPixel, m_borderPortrait, m_borderLandscape);
}

Rect UICanvasSafeArea::GetSafeArea() {
    const NativeDisplay* display = Service<NativeDisplay>::Find();
    const std::optional<NativeDisplay::Insets> insets = display ? display->CutoutInsets() : std::nullopt;
    if (!insets) return Screen::SafeArea();
    // Negative insets count as 0. On a 1000 by 2000 screen, a top inset of 100 gives corners (0,
    // 0) and (1000, 1900).
    return Rect::FromCorners(glm::max(Vector2(insets->left, insets->bottom), 0.0f),
                             Screen::Size() - glm::max(Vector2(insets->right, insets->top), 0.0f));
}

Rect UICanvasSafeArea::PixelToAnchor(const Rect& argRectPixel) {
    const Vector2 screen = Screen::Size();
    return {argRectPixel.x / screen.x, argRectPixel.y / screen.y, argRectPixel.width / screen.x,
            argRectPixel.height / screen.y};
}

void UICanvasSafeArea::ApplySafeArea(ScreenOrientation orientation) {
    const Rect safeArea = GetSafeArea();
    // Remembers the new area and stops if it equals the last one, so repeated events do not set
    // the anchors again.
    if (std::exchange(m_currentSafeArea, safeArea) == safeArea) return;
    Vector2 anchorMin = safeArea.min() / Screen::Size();
    Vector2 anchorMax = safeArea.max() / Screen::Size();
    ApplyBorder(orientation, anchorMin, anchorMax);
    SetAnchors(anchorMin, anchorMax);
}

// The border is four margins packed in a Rect, not an area, so its size holds right and top. A top
// margin of 0.05 lowers an upper anchor of 0.95 to 0.9.
void UICanvasSafeArea::ApplyBorder(ScreenOrientation orientation, Vector2& anchorMin, Vector2& anchorMax) {
    Rect border;
    if (orientation == ScreenOrientation::LandscapeLeft) border = anchorLandscape();
    if (orientation == ScreenOrientation::Portrait) border = anchorPortrait();
    anchorMin += border.min();
    anchorMax -= border.size();
}

void UICanvasSafeArea::OnDestroy() {
    UIEventManager::onScreenOrientation.DelObserver({this, &UICanvasSafeArea::ApplySafeArea});
    UIEventManager::onScreenResolution.DelObserver({this, &UICanvasSafeArea::OnResolution});
}

void UICanvasSafeArea::OnStart() {
    UIEventManager::onScreenOrientation.AddObserver({this, &UICanvasSafeArea::ApplySafeArea}, true);
    UIEventManager::onScreenResolution.AddObserver({this, &UICanvasSafeArea::OnResolution}, false);
}

void UICanvasSafeArea::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
    for (const Ref<RectTransform>& rect : m_arrRectTransforms) {
        if (!rect) continue;
        rect->SetAnchorMin(anchorMin);
        rect->SetAnchorMax(anchorMax);
    }
}

void UICanvasSafeArea::OnResolution(Vector2) {
    // The new size is not needed here, because the area is read again from the screen.
    ApplySafeArea(UIEventManager::orientation());
}

void UICanvasSafeBannerArea::Describe(Fields<UICanvasSafeBannerArea>& fields) {
    fields.Base<UICanvasSafeArea>();
    HALVEK_FIELDS(fields, m_bUseBorderOnly);
}

// Border only means the full screen, from 0 to 1. Otherwise the base still keeps clear of the
// cutout, and the empty ApplyBorder of this class leaves out the margins.
void UICanvasSafeBannerArea::ApplySafeArea(ScreenOrientation orientation) {
    if (m_bUseBorderOnly) {
        SetAnchors(Vector2(0.0f), Vector2(1.0f));
    } else {
        UICanvasSafeArea::ApplySafeArea(orientation);
    }
}

} // namespace halvek
