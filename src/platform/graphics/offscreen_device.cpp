#include "platform/graphics/offscreen_device.h"

namespace halvek {

Bitmap OffscreenDevice::Capture(const DrawList& list, int width, int height) {
    if (!_surface) _surface.emplace(GlSurface::Kind::Offscreen, "");
    if (!_device) _device.emplace(_batches);
    return _device->Capture(list, width, height);
}

} // namespace halvek
