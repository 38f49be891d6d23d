#pragma once

#include <optional>
#include <string>

#include "foundation/util/bytes.h"

/// The standard alphabet with "=" padding and no line breaks.
namespace halvek::Base64 {

std::string Encode(ByteView bytes);

/// Empty for a text with any other character, or with missing or misplaced padding.
std::optional<Bytes> TryDecode(std::string_view text);
/// Throws for such a text.
Bytes Decode(std::string_view text);

} // namespace halvek::Base64
