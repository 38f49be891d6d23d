#pragma once

#include "engine/text/text_layout.h"
#include "engine/widgets/graphic.h"

namespace halvek {

/// A text in a rectangle. It is laid out only when drawn or measured, so setting it every frame is cheap.
class Label : public Graphic, public ISizedContent {
public:
    static void Describe(Fields<Label>& fields);

    const std::string& text() const { return _text; }
    void SetText(std::string text);

    FontFace font() const { return _font; }
    void SetFont(FontFace font);

    float fontSize() const { return _size; }
    void SetFontSize(float size);

    /// The width of the text on one line, or on as many as it has line breaks.
    float PreferredWidth() const override;
    /// The height of the text when wrapped at the rectangle's width.
    float PreferredHeight() const { return PreferredHeightAt(Rectangle().Size().x); }
    float PreferredHeightAt(float width) const override;

    /// The characters as placed in the rectangle.
    const TextLayout& Layout() const;

    void Draw(WidgetPainter& painter) override;

private:
    /// Every drawn frame asks, and the box has nearly always stayed the same.
    const TextLayout& LayoutIn(const Rect& box) const {
        if (_laidOutIn != box) LayOut(box);
        return _layout;
    }
    /// Out of line, so that `LayoutIn` inlines into `Draw`.
    [[gnu::noinline]] void LayOut(const Rect& box) const;
    TextStyle MakeStyle() const;
    void Invalidate();

    // What every drawn frame reads comes first, next to the colour, so that a text that is laid out already
    // is drawn from few cache lines; the rest, the text itself included, is read only to lay it out.
    float _outline = 0.0f;
    float _shadow = 0.0f;
    Color _outlineColor = Color::Black();
    mutable std::optional<Rect> _laidOutIn;
    mutable TextLayout _layout;
    std::string _text;

    FontFace _font = FontFace::Korean;
    float _size = 13.0f;
    /// Above 0, a text too large for the rectangle shrinks, down to this size.
    float _minSize = 0.0f;
    bool _bold = false;
    TextAnchor _align = TextAnchor::MiddleCenter;
    float _lineSpacing = 1.0f;
    bool _wrap = true;
    bool _richText = true;
};

} // namespace halvek
