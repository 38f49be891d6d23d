/*
 * Starts OpenGL on first use: the surface comes first, because the device needs its context, and
 * both are then kept.
 */
#include "platform/graphics/offscreen_device.h"

namespace halvek {

Bitmap OffscreenDevice::Capture(const DrawList& list, int width, int height) {
    return Started().Capture(list, width, height);
}

GlDevice& OffscreenDevice::Started() {
    if (!_surface) _surface.emplace(GlSurface::Kind::Offscreen, "");
    if (!_device) _device.emplace(_batches);
    return *_device;
}

} // namespace halvek
