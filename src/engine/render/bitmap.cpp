#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <limits>
#include <memory>

namespace halvek {
namespace {

/// Keeps a small hostile file from asking for gigabytes.
constexpr int kLargestSide = 8192;

const stbi_uc* AsImageBytes(std::string_view bytes) {
    return reinterpret_cast<const stbi_uc*>(bytes.data());
}

} // namespace

std::optional<Bitmap> Bitmap::DecodeHeader(std::string_view bytes) {
    // stb reads many more formats, which nothing here needs and a download should not reach.
    const bool known = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
    if (!known || bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};

    Bitmap bitmap;
    if (!stbi_info_from_memory(AsImageBytes(bytes), static_cast<int>(bytes.size()), &bitmap.width,
                               &bitmap.height, nullptr)) {
        return {};
    }
    if (bitmap.width > kLargestSide || bitmap.height > kLargestSide) return {};
    return bitmap;
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
    std::optional<Bitmap> bitmap = DecodeHeader(bytes);
    if (!bitmap) return {};

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
        stbi_load_from_memory(AsImageBytes(bytes), static_cast<int>(bytes.size()), &bitmap->width,
                              &bitmap->height, nullptr, kChannels),
        &stbi_image_free);
    if (!decoded) return {};
    bitmap->pixels.assign(decoded.get(), decoded.get() + bitmap->width * bitmap->height * kChannels);
    return bitmap;
}

std::string Bitmap::EncodePng() const {
    std::string png;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    stbi_write_png_to_func(append, &png, width, height, kChannels, pixels.data(), width * kChannels);
    return png;
}

} // namespace halvek
