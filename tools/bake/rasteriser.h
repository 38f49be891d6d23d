#pragma once

#include <memory>
#include <span>

#include <librsvg/rsvg.h>

#include "bake/svg_source.h"
#include "engine/render/bitmap.h"

namespace halvek {

/// Turns one self-contained SVG text into pixels.
class Rasteriser {
public:
    Rasteriser(const std::string& svg, const SvgBox& viewBox);

    /// Draws what lies in `box` at `resolution` pixels a unit: the listed top-level groups, or everything
    /// when there are none.
    Bitmap Draw(const SvgBox& box, double resolution, std::span<const size_t> groups = {}) const;

private:
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> _handle;
    SvgBox _viewBox;
};

} // namespace halvek
