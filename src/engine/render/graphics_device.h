#pragma once

#include "engine/render/bitmap.h"

namespace halvek {

class DrawList;
class Texture;

/// What the platform provides to turn a draw list into pixels.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    /// Fetches the pixels now rather than when they are first drawn.
    virtual void Prepare(const Texture& texture) = 0;

    /// Paints into memory instead of the window.
    virtual Bitmap Capture(const DrawList& list, int width, int height) = 0;
};

} // namespace halvek
