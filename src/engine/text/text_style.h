#pragma once

#include "engine/math/color.h"
#include "engine/reflect/enum_names.h"

namespace halvek {

template <class T>
class Fields;

/// The regional forms of the game's typeface. Each covers Latin, Hangul and Han; they differ in the shapes of
/// the Han characters and in punctuation.
enum class FontFace { Korean, SimplifiedChinese, TraditionalChinese };
HALVEK_ENUM(FontFace, Korean, SimplifiedChinese, TraditionalChinese);

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};
HALVEK_ENUM(TextAnchor, UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
            LowerCenter, LowerRight);

/// Everything that decides where the characters of a text go. Lengths are in the caller's units.
struct TextStyle {
    static void Describe(Fields<TextStyle>& fields);

    FontFace face = FontFace::Korean;
    float size = 14.0f;
    bool bold = false;
    TextAnchor anchor = TextAnchor::UpperLeft;
    /// A multiple of the usual distance between lines.
    float lineSpacing = 1.0f;
    /// Whether lines break at the width of the box.
    bool wrap = true;
    /// Whether `<size=N>`, `<color=#rrggbb[aa]>`, `<color=name>` and `<b>` are obeyed.
    bool richText = true;
    /// Above 0, a text too large for its box shrinks until it fits, but not below this size.
    float minSize = 0.0f;

    bool operator==(const TextStyle&) const = default;
};

/// The colours of a text, which can change without laying it out again.
struct TextPaint {
    static void Describe(Fields<TextPaint>& fields);

    /// A `<color>` tag replaces the hue; the alpha fades everything, outline and shadow too.
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float outlineWidth = 0.0f;
    Color outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
    /// How far below the text a second copy of its outline lies, in the outline's colour.
    float shadowDrop = 0.0f;
};

} // namespace halvek
