#pragma once

#include "platform/graphics/gl_device.h"
#include "platform/graphics/gl_surface.h"

namespace halvek {

/// Takes pictures without a display. It does not start OpenGL until the first one is asked for.
class OffscreenDevice : public GraphicsDevice {
public:
    explicit OffscreenDevice(GlDevice::Batches batches = GlDevice::Batches::SplitOnSoftware)
        : _batches(batches) {}

    void Prepare(const Texture& texture) override { Started().Prepare(texture); }
    Bitmap Capture(const DrawList& list, int width, int height) override;
    /// Paints as a frame would be, without a picture to show for it.
    void Paint(const DrawList& list, int width, int height) { Started().PaintOffscreen(list, width, height); }

private:
    GlDevice& Started();

    GlDevice::Batches _batches;
    std::optional<GlSurface> _surface;
    std::optional<GlDevice> _device;
};

} // namespace halvek
