/*
 * Sets the width-or-height match of a list of canvas scalers by the shape of the screen.
 * FollowScreen runs at the start and on each Update, compares orientation and size with the last
 * ones seen, calls the shared events on a change and then applies the portrait match.
 */
#include "ui/framework/ui_wide_screen_scaler.h"

#include "engine/widgets/canvas.h"

namespace halvek {

void UIWideScreenScaler::Describe(Fields<UIWideScreenScaler>& fields) {
    HALVEK_FIELDS(fields, defaultWidth, defaultHeight, m_arrCanvasScaler, portraitMatch);
}

void UIWideScreenScaler::ScaleWideScreen() {
    const Vector2 screen = Screen::Size();
    // The reference gives 720 / 1280 = 0.5625; a 2400 by 1080 screen gives 0.45 and matches the
    // height.
    if (screen.y / screen.x < defaultHeight / defaultWidth) SetMatch(1.0f);
}

void UIWideScreenScaler::ScalePortraitScreen() {
    if (Screen::Height() >= Screen::Width()) SetMatch(portraitMatch);
}

void UIWideScreenScaler::FollowScreen() {
    const ScreenOrientation orientation = Screen::Orientation();
    const bool turned = orientation != ScreenOrientation::Unknown && orientation != m_curOrientation;
    if (turned) {
        m_curOrientation = orientation;
        onChangedOrientation.Call();
    }

    const Vector2 screen = Screen::Size();
    const auto isSide = [&](float length) { return length == screen.x || length == screen.y; };
    // Swapped sides are no resize: 1280 by 720 becoming 720 by 1280 passes. The initial zero size
    // counts as one.
    const bool resized = !isSide(m_curResolution.x) || !isSide(m_curResolution.y);
    if (resized) {
        m_curResolution = screen;
        onChangedResolution.Call();
    }
    if (turned || resized) ScalePortraitScreen();
}

void UIWideScreenScaler::SetMatch(float match) {
    for (const Ref<CanvasScaler>& scaler : m_arrCanvasScaler) {
        if (scaler) scaler->matchWidthOrHeight = match;
    }
}

} // namespace halvek
