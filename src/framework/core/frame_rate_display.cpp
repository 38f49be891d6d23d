/*
 * Draws the frame rate as text placed in screen pixels, whatever the camera's view. `Create` puts
 * the renderer on a UI-layer object of its own, and each draw formats the latest figure with a
 * style built on the first draw.
 */
#include "framework/core/frame_rate_display.h"

#include <limits>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "engine/core/format.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/text/text_layout.h"

namespace halvek {

void FrameRateDisplayOption::Describe(Fields<FrameRateDisplayOption>& fields) {
    HALVEK_FIELDS(fields, m_textAnchor, m_iFontSize, m_color, m_format);
}

Rect FrameRateDisplayOption::GetRect() {
    return {0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
}

FrameRateDisplayOption::Style FrameRateDisplayOption::GetStyle(TextAnchor anchor, int fontSize, Color color) {
    return {{.size = static_cast<float>(fontSize), .anchor = anchor}, {.color = color}};
}

void FrameRateDisplayOption::DisplayFps(DrawList& list, float fps) {
    if (!m_style) {
        m_rect = GetRect();
        m_style = GetStyle(m_textAnchor, m_iFontSize, m_color);
    }
    // Scales first, then shifts: on a 1920 by 1080 screen, pixel (0, 0) goes to (-1, -1) and pixel
    // (960, 540) to the centre, (0, 0).
    const Matrix4 pixelsToClip = glm::scale(glm::translate(Matrix4(1.0f), Vector3(-1.0f, -1.0f, 0.0f)),
                                            Vector3(2.0f / Screen::Size(), 1.0f));
    // Undoes the view's own transform in advance, so that the text stays put when the camera
    // moves.
    const Matrix4 pixelsToWorld = glm::inverse(list.CurrentView().worldToClip) * pixelsToClip;
    TextLayout(FormatValue(fps, m_format), m_style->text, m_rect).Draw(list, pixelsToWorld, m_style->paint);
}

Ref<FrameRateDisplay> FrameRateDisplay::Create(Object& parent, const FrameRateDisplayOption& option) {
    const Ref<Object> holder = Object::Create("FrameRateDisplay", parent);
    holder->SetLayer(RenderLayer::UI);
    const Ref<FrameRateDisplay> display = holder->AddComponent<FrameRateDisplay>();
    // The highest possible order, so that no other renderer can sort above it.
    display->SetSortingOrder(std::numeric_limits<int>::max());
    display->_option = option;
    return display;
}

} // namespace halvek
