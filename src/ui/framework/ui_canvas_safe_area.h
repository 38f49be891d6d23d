#pragma once

#include "engine/render/screen.h"
#include "engine/widgets/rect_transform.h"

namespace halvek {

/// Anchors rectangles inside the part of the screen that no cutout covers, less a border for each
/// orientation.
class UICanvasSafeArea : public Component {
public:
    static void Describe(Fields<UICanvasSafeArea>& fields);

    /// In pixels from the bottom left.
    static Rect GetSafeArea();
    static Rect PixelToAnchor(const Rect& argRectPixel);

    /// The borders as fractions of the screen: x is left, y bottom, width right and height top.
    Rect anchorPortrait() const { return m_bPixel ? PixelToAnchor(m_borderPortrait) : m_borderPortrait; }
    Rect anchorLandscape() const { return m_bPixel ? PixelToAnchor(m_borderLandscape) : m_borderLandscape; }

    virtual void ApplySafeArea(ScreenOrientation orientation);

protected:
    virtual void ApplyBorder(ScreenOrientation orientation, Vector2& anchorMin, Vector2& anchorMax);

    void OnDestroy() override;
    void OnStart() override;

    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);

private:
    void OnResolution(Vector2 resolution);

    std::vector<Ref<RectTransform>> m_arrRectTransforms;
    Rect m_currentSafeArea;
    bool m_bPixel = false;
    Rect m_borderPortrait;
    Rect m_borderLandscape;
};

/// The safe area of a banner, which keeps no border.
class UICanvasSafeBannerArea : public UICanvasSafeArea {
public:
    static void Describe(Fields<UICanvasSafeBannerArea>& fields);

    void ApplySafeArea(ScreenOrientation orientation) override;

protected:
    void ApplyBorder(ScreenOrientation, Vector2&, Vector2&) override {}

private:
    /// Ignores the cutout too.
    bool m_bUseBorderOnly = false;
};

} // namespace halvek
