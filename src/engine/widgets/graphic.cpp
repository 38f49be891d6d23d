#include "engine/widgets/graphic.h"

#include "engine/widgets/widget_painter.h"

namespace halvek {

void Graphic::Describe(Fields<Graphic>& fields) {
    HALVEK_FIELDS(fields, _color, _blocking);
}

void ColorFill::Draw(WidgetPainter& painter) {
    painter.DrawRect(*Texture::White(), Rectangle().LocalRect(), {}, color());
}

} // namespace halvek
