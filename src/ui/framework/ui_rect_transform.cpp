/*
 * Switches a rectangle's anchors, pivot and offsets with the screen orientation. OnCreate saves
 * the layout it finds as the default, OnStart subscribes to orientation changes, and a change then
 * loads the default or a matching entry. The default has to be saved before another layout is
 * loaded, or there would be nothing to return to.
 */
#include "ui/framework/ui_rect_transform.h"

#include <algorithm>
#include "ui/framework/ui_event_manager.h"

namespace halvek {

void UIRectTransform::TransformSetting::Describe(Fields<TransformSetting>& fields) {
    HALVEK_FIELDS(fields, m_orientation, m_offsetMax, m_offsetMin, m_pivot, m_anchorMax, m_anchorMin);
}

void UIRectTransform::TransformSetting::LoadSetting(RectTransform& rectTransform) const {
    rectTransform.SetAnchorMin(m_anchorMin);
    rectTransform.SetAnchorMax(m_anchorMax);
    rectTransform.SetPivot(m_pivot);
    rectTransform.SetOffsets(m_offsetMin, m_offsetMax);
}

void UIRectTransform::TransformSetting::SaveSetting(ScreenOrientation orientation,
                                                    const RectTransform& rectTransform) {
    *this = {.m_orientation = orientation,
             .m_offsetMax = rectTransform.OffsetMax(),
             .m_offsetMin = rectTransform.OffsetMin(),
             .m_pivot = rectTransform.Pivot(),
             .m_anchorMax = rectTransform.AnchorMax(),
             .m_anchorMin = rectTransform.AnchorMin()};
}

void UIRectTransform::Describe(Fields<UIRectTransform>& fields) {
    HALVEK_FIELDS(fields, m_defaultOrientation, m_arrSettings, m_transform);
}

void UIRectTransform::ApplyOrientationTransform(ScreenOrientation newOrientation) {
    // Stores the new orientation and compares the old one in a single step, so a repeated
    // notification does not touch the rectangle.
    if (std::exchange(m_currentOrientation, newOrientation) == newOrientation) return;
    if (newOrientation == m_defaultOrientation) return m_defaultSetting.LoadSetting(*m_transform);
    const auto setting = std::ranges::find(m_arrSettings, newOrientation, &TransformSetting::m_orientation);
    // Without an entry the rectangle keeps the layout it has, which may be that of the previous
    // orientation rather than the default.
    if (setting != m_arrSettings.end()) setting->LoadSetting(*m_transform);
}

void UIRectTransform::OnCreate() {
    // An assigned rectangle is kept; otherwise the component drives the one on its own object.
    if (!m_transform) m_transform = RectTransform::Of(object());
    m_defaultSetting.SaveSetting(m_defaultOrientation, *m_transform);
}

void UIRectTransform::OnStart() {
    UIEventManager::onScreenOrientation.AddObserver({this, &UIRectTransform::ApplyOrientationTransform},
                                                    true);
}

void UIRectTransform::OnDestroy() {
    UIEventManager::onScreenOrientation.DelObserver({this, &UIRectTransform::ApplyOrientationTransform});
}

} // namespace halvek
