#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_layout.h"

namespace halvek {

/// Text that stands in the world, in its object's xy plane, anchored at the object's position.
class TextMesh : public Renderer {
public:
    static void Describe(Fields<TextMesh>& fields);

    std::string text;
    TextStyle style{.anchor = TextAnchor::MiddleCenter, .wrap = false};
    TextPaint paint;
    /// Local units to a unit of the font size.
    float characterSize = 1.0f;
    float offsetZ = 0.0f;

    void Draw(DrawList& list) override;

private:
    TextLayout _layout;
    std::string _laidOutText;
    TextStyle _laidOutStyle;
};

} // namespace halvek
