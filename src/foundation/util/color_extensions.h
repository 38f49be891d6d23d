#pragma once

#include "engine/core/format.h"
#include "engine/math/color.h"
#include "engine/math/scalar.h"

namespace halvek::ColorExtensions {

/// "FF8000", as rich text wants it. Alpha is ignored.
inline std::string GetRgbHexString(const Color& c) {
    return Format("{0:X2}{1:X2}{2:X2}", ToInt(c.r * 255), ToInt(c.g * 255), ToInt(c.b * 255));
}

} // namespace halvek::ColorExtensions
