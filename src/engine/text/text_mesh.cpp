/*
 * Lays text out only when it or its style changes, and draws the kept layout with the paint and
 * transform of the moment.
 */
#include "engine/text/text_mesh.h"

#include "engine/render/draw_list.h"

#include <glm/ext/matrix_transform.hpp>

namespace halvek {

void TextMesh::Describe(Fields<TextMesh>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, text, style, paint, characterSize, offsetZ);
}

void TextMesh::Draw(DrawList& list) {
    if (text != _laidOutText || style != _laidOutStyle) {
        // The style is stored as set, since the altered copy below could differ from it on each
        // draw and force a new layout.
        _laidOutText = text;
        _laidOutStyle = style;
        // It has no box to wrap in or shrink to.
        TextStyle unboxed = style;
        unboxed.wrap = false;
        unboxed.minSize = 0.0f;
        _layout = TextLayout(text, unboxed, Rect{});
    }

    TextPaint faded = paint;
    faded.color.a *= list.Opacity();
    const Matrix4 origin = glm::translate(transform().LocalToWorld(), kForward * offsetZ);
    _layout.Draw(list, glm::scale(origin, Vector3(characterSize)), faded);
}

} // namespace halvek
