/*
 * Passes each data member of the layout style and the paint to reflection; a new member needs
 * adding here.
 */
#include "engine/text/text_style.h"

#include "engine/reflect/fields.h"

namespace halvek {

void TextStyle::Describe(Fields<TextStyle>& fields) {
    HALVEK_FIELDS(fields, face, size, bold, anchor, lineSpacing, wrap, richText, minSize);
}

void TextPaint::Describe(Fields<TextPaint>& fields) {
    HALVEK_FIELDS(fields, color, outlineWidth, outlineColor, shadowDrop);
}

} // namespace halvek
