#include "engine/widgets/label.h"

#include "engine/widgets/widget_painter.h"

namespace halvek {

void Label::Describe(Fields<Label>& fields) {
    fields.Base<Graphic>();
    HALVEK_FIELDS(fields, _text, _font, _size, _minSize, _bold, _align, _lineSpacing, _wrap, _richText,
                  _outline, _shadow, _outlineColor);
}

void Label::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Invalidate();
}

void Label::SetFont(FontFace font) {
    if (std::exchange(_font, font) != font) Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(_size, size) != size) Invalidate();
}

// Sizes are rounded up so that a rectangle made to measure never wraps or shrinks its text by a rounding
// error.
float Label::PreferredWidth() const {
    return _text.empty() ? 0.0f : std::ceil(TextLayout::Measure(_text, MakeStyle()).x + 0.01f);
}

float Label::PreferredHeightAt(float width) const {
    return _text.empty() ? 0.0f : std::ceil(TextLayout::Measure(_text, MakeStyle(), width).y + 0.01f);
}

const TextLayout& Label::Layout() const {
    return LayoutIn(Rectangle().LocalRect());
}

void Label::LayOut(const Rect& box) const {
    _laidOutIn = box;
    _layout = TextLayout(_text, MakeStyle(), box);
}

// An empty text is laid out to no glyphs, which draw nothing, so a drawn frame need not read the text.
void Label::Draw(WidgetPainter& painter) {
    LayoutIn(LocalRect(painter))
        .Draw(painter.list, painter.localToWorld, {painter.Shade(color()), _outline, _outlineColor, _shadow});
}

TextStyle Label::MakeStyle() const {
    return {.face = _font,
            .size = _size,
            .bold = _bold,
            .anchor = _align,
            .lineSpacing = _lineSpacing,
            .wrap = _wrap,
            .richText = _richText,
            .minSize = _minSize};
}

void Label::Invalidate() {
    _laidOutIn.reset();
    if (RectTransform* rect = RectTransform::Of(object())) rect->InvalidateLayout();
}

} // namespace halvek
