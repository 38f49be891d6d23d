#pragma once

#include <memory>

#include <cairo.h>

#include "engine/render/bitmap.h"

namespace halvek {

/// A Cairo image to paint on, transparent at first.
class Painting {
public:
    Painting(int width, int height);
    explicit Painting(const Bitmap& bitmap);

    cairo_t* Context() const { return _context.get(); }
    cairo_surface_t* Surface() const { return cairo_get_target(_context.get()); }
    Bitmap ToBitmap() const;

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _context;
};

struct PixelBox {
    int x = 0, y = 0, width = 0, height = 0;
};

Bitmap BlankBitmap(int width, int height);

/// The smallest box that holds every pixel that shows; of no size when none does.
PixelBox VisibleBox(const Bitmap& bitmap);

/// Copies a box of `from` into `to` at (x, y). Where the box reaches outside `from`, its edge is repeated.
void CopyPixels(const Bitmap& from, const PixelBox& box, Bitmap& to, int x, int y);

/// Favours speed over size, since pages are written again whenever one of their pictures changes.
std::string EncodePngQuickly(const Bitmap& bitmap);

} // namespace halvek
