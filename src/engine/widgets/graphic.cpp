/*
 * Works out a widget's rectangle and paints plain colour through a white texture.
 */
#include "engine/widgets/graphic.h"

#include "engine/widgets/widget_painter.h"

namespace halvek {

const Rect& Widget::LocalRect(const WidgetPainter& painter) const {
    // Kept in the painter, so that widgets of one object share the result.
    if (!painter.objectRect) painter.objectRect = Rectangle().LocalRect();
    return *painter.objectRect;
}

void Graphic::Describe(Fields<Graphic>& fields) {
    HALVEK_FIELDS(fields, _color, _blocking);
}

void ColorFill::Draw(WidgetPainter& painter) {
    painter.DrawRect(*Texture::White(), LocalRect(painter), {}, color());
}

} // namespace halvek
