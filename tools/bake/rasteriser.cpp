/*
 * Renders chosen layers of an SVG through librsvg into a bitmap that covers a given box, turning
 * the C library's errors into exceptions.
 */
#include "bake/rasteriser.h"

#include <cmath>

#include "bake/bitmap_tools.h"

namespace halvek {
namespace {

constexpr double kLongestSide = 4096;

// Takes over the error, and copies its message before the free that invalidates it.
void ThrowIfSet(GError* error) {
    if (!error) return;
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
}

int PixelsFor(double units, double resolution) {
    const double pixels = std::round(units * resolution);
    // The negated form refuses NaN as well.
    if (!(pixels >= 1 && pixels <= kLongestSide))
        throw std::runtime_error("is too large or too small to draw");
    return static_cast<int>(pixels);
}

} // namespace

Rasteriser::Rasteriser(const std::string& svg, const SvgBox& viewBox)
    : _handle(nullptr, g_object_unref), _viewBox(viewBox) {
    GError* error = nullptr;
    _handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    ThrowIfSet(error);
}

Bitmap Rasteriser::Draw(const SvgBox& box, double resolution, std::span<const size_t> groups) const {
    const int width = PixelsFor(box.width, resolution);
    const int height = PixelsFor(box.height, resolution);
    // Taken from the rounded size, so the box fills the bitmap exactly: 10.3 units at 2 give 21
    // pixels and a scale of about 2.04.
    const double scaleX = width / box.width;
    const double scaleY = height / box.height;
    // Places the whole drawing so that the box's corner falls on pixel 0: for a box at 10 in a
    // view box from 0, at scale 2, the drawing starts at -20.
    const RsvgRectangle viewport{(_viewBox.x - box.x) * scaleX, (_viewBox.y - box.y) * scaleY,
                                 _viewBox.width * scaleX, _viewBox.height * scaleY};

    const Painting painting(width, height);
    const auto paint = [&](const char* id) {
        GError* error = nullptr;
        rsvg_handle_render_layer(_handle.get(), painting.Context(), id, &viewport, &error);
        ThrowIfSet(error);
    };
    if (groups.empty()) paint(nullptr);
    for (size_t group : groups) paint(("#" + SvgSource::LayerId(group)).c_str());
    return painting.ToBitmap();
}

} // namespace halvek
