#pragma once

#include "engine/render/bitmap.h"

namespace halvek {

class DrawList;

/// What the platform provides to turn a draw list into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Paints into memory instead of the window.
    virtual Bitmap Capture(const DrawList& list, int width, int height) = 0;
};

} // namespace halvek
