#pragma once

#include <string_view>

namespace halvek {

/// Whether decoding a PNG or JPEG file takes no more work than a picture of its size should. A file made to
/// harm can claim one pixel and inflate to gigabytes, or have the same pixels gone over without end.
bool IsDecodingBounded(std::string_view bytes);

} // namespace halvek
