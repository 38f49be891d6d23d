/*
 * Moves pixels between straight-alpha bitmaps and Cairo's premultiplied surfaces, and offers the
 * trimming, copying and PNG encoding that work on plain bitmaps. A Painting can start blank or
 * from a bitmap, is drawn on through its context, and is read out with ToBitmap.
 */
#include "bake/bitmap_tools.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <stdexcept>

#include <png.h>

namespace halvek {
namespace {

constexpr int kAlphaChannel = 3;
constexpr uint32_t kFullChannel = 255;

/// Premultiplied, with alpha in the top byte and then red, green and blue.
std::span<uint32_t> CairoPixels(cairo_surface_t* surface) {
    // Flushing completes pending drawing before the memory is touched directly.
    cairo_surface_flush(surface);
    return {reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface)),
            static_cast<size_t>(cairo_image_surface_get_width(surface)) *
                cairo_image_surface_get_height(surface)};
}

} // namespace

Painting::Painting(int width, int height) : _context(nullptr, cairo_destroy) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    _context.reset(cairo_create(surface));
    // The context holds its own reference, so the surface now lives exactly as long as the
    // context.
    cairo_surface_destroy(surface);
    // A failed surface also puts the context into an error state, so this one check covers both.
    const cairo_status_t status = cairo_status(Context());
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

Painting::Painting(const Bitmap& bitmap) : Painting(bitmap.width, bitmap.height) {
    const uint8_t* from = bitmap.pixels.data();
    for (uint32_t& pixel : CairoPixels(Surface())) {
        const uint32_t alpha = from[kAlphaChannel];
        pixel = alpha;
        // A red of 200 at alpha 128 is stored as 200 * 128 / 255 = 100. ToBitmap turns that into
        // (100 * 255 + 64) / 128 = 199, so a round trip can lose a little.
        for (int i = 0; i < kAlphaChannel; ++i) pixel = pixel << 8 | from[i] * alpha / kFullChannel;
        from += Bitmap::kChannels;
    }
    cairo_surface_mark_dirty(Surface());
}

Bitmap Painting::ToBitmap() const {
    Bitmap bitmap =
        BlankBitmap(cairo_image_surface_get_width(Surface()), cairo_image_surface_get_height(Surface()));
    uint8_t* to = bitmap.pixels.data();
    for (const uint32_t pixel : CairoPixels(Surface())) {
        // Fully transparent pixels are skipped, which avoids dividing by zero and leaves them as
        // the zeros of the blank bitmap.
        if (const uint32_t alpha = pixel >> 24) {
            for (int i = 0; i < kAlphaChannel; ++i) {
                const uint32_t channel = pixel >> (16 - 8 * i) & kFullChannel;
                to[i] = static_cast<uint8_t>(
                    std::min((channel * kFullChannel + alpha / 2) / alpha, kFullChannel));
            }
            to[kAlphaChannel] = static_cast<uint8_t>(alpha);
        }
        to += Bitmap::kChannels;
    }
    return bitmap;
}

Bitmap BlankBitmap(int width, int height) {
    return {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * Bitmap::kChannels)};
}

PixelBox VisibleBox(const Bitmap& bitmap) {
    int left = bitmap.width, top = bitmap.height, right = 0, bottom = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.At(x, y)[kAlphaChannel] == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            // Rows are visited downwards, so the latest hit is also the lowest. Zero still means
            // that nothing was visible.
            bottom = y + 1;
        }
    }
    return bottom == 0 ? PixelBox{} : PixelBox{left, top, right - left, bottom - top};
}

void CopyPixels(const Bitmap& from, const PixelBox& box, Bitmap& to, int x, int y) {
    for (int row = 0; row < box.height; ++row) {
        // Only reads are clamped: the whole box must fit inside `to`. A box starting at x = -1
        // copies column 0 twice.
        uint8_t* out = &to.pixels[(static_cast<size_t>(y + row) * to.width + x) * Bitmap::kChannels];
        const int fromY = std::clamp(box.y + row, 0, from.height - 1);
        for (int column = 0; column < box.width; ++column, out += Bitmap::kChannels) {
            std::memcpy(out, from.At(std::clamp(box.x + column, 0, from.width - 1), fromY),
                        Bitmap::kChannels);
        }
    }
}

std::string EncodePngQuickly(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = bitmap.width;
    image.height = bitmap.height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;

    // This starts as an upper bound and is replaced by the real length when the image is written.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    bytes.resize(size);
    return bytes;
}

} // namespace halvek
