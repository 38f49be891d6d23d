#include "engine/render/decoding_effort.h"

#include <stb/stb_image.h>

#include "engine/render/bitmap.h"

namespace halvek {
namespace {

constexpr std::size_t kPngSignatureBytes = 8;
/// The size of a chunk's length, of its name and of its checksum.
constexpr std::size_t kPngFieldBytes = 4;
constexpr int kWidestPngPixel = 8;
/// A filter byte and padding for each interlace pass that touches a row.
constexpr int kPngRowOverhead = 16;

constexpr std::string_view kJpegScanMarker = "\xFF\xDA";
/// A progressive picture has about ten.
constexpr int kMostJpegScans = 64;

/// Empty for the "CgBI" variant, whose stream is read another way.
std::string PngPixelStream(std::string_view bytes) {
    std::string stream;
    for (std::size_t at = kPngSignatureBytes; at + 2 * kPngFieldBytes <= bytes.size();) {
        std::size_t length = 0;
        for (const unsigned char byte : bytes.substr(at, kPngFieldBytes)) length = length << 8 | byte;
        const std::string_view name = bytes.substr(at + kPngFieldBytes, kPngFieldBytes);
        if (name == "CgBI") return {};
        if (name == "IDAT") stream += bytes.substr(at + 2 * kPngFieldBytes, length);
        at += length + 3 * kPngFieldBytes;
    }
    return stream;
}

bool InflatesWithinItsSize(std::string_view bytes, const Bitmap& header) {
    const std::string stream = PngPixelStream(bytes);
    std::string rows((header.width * kWidestPngPixel + kPngRowOverhead) * header.height, '\0');
    return stbi_zlib_decode_buffer(rows.data(), static_cast<int>(rows.size()), stream.data(),
                                   static_cast<int>(stream.size())) >= 0;
}

bool HasFewScans(std::string_view bytes) {
    int scans = 0;
    for (std::size_t at = 0; (at = bytes.find(kJpegScanMarker, at)) != bytes.npos; ++at) ++scans;
    return scans <= kMostJpegScans;
}

} // namespace

bool IsDecodingBounded(std::string_view bytes) {
    const std::optional<Bitmap> header = Bitmap::DecodeHeader(bytes);
    if (!header) return false;
    return bytes.starts_with("\x89PNG") ? InflatesWithinItsSize(bytes, *header) : HasFewScans(bytes);
}

} // namespace halvek
