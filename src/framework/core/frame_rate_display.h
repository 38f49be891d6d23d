#pragma once

#include <optional>

#include "engine/render/renderer.h"
#include "engine/text/text_style.h"

namespace halvek {

/// How the frames-per-second figure looks. Lengths are in pixels.
class FrameRateDisplayOption {
public:
    struct Style {
        TextStyle text;
        TextPaint paint;
    };

    static void Describe(Fields<FrameRateDisplayOption>& fields);

    /// The whole screen.
    static Rect GetRect();
    static Style GetStyle(TextAnchor anchor, int fontSize, Color color);

    /// The first call fixes the rectangle and the style.
    void DisplayFps(DrawList& list, float fps);

private:
    TextAnchor m_textAnchor = TextAnchor::UpperLeft;
    int m_iFontSize = 100;
    Color m_color{1.0f, 0.0f, 0.0f};
    std::string m_format = "0.# fps";
    Rect m_rect;
    std::optional<Style> m_style;
};

/// Paints the figure over everything else that the interface's camera sees.
class FrameRateDisplay : public Renderer {
public:
    static Ref<FrameRateDisplay> Create(Object& parent, const FrameRateDisplayOption& option);

    void SetFps(float fps) { _fps = fps; }
    void Draw(DrawList& list) override { _option.DisplayFps(list, _fps); }

private:
    FrameRateDisplayOption _option;
    float _fps = 0.0f;
};

} // namespace halvek
