#pragma once

#include <cstdint>

#include "engine/reflect/enum_names.h"

namespace halvek {

/// The layer an object is drawn in, back to front.
enum class RenderLayer : std::uint8_t {
    BackgroundFar,
    BackgroundMidFar,
    BackgroundMid,
    Floor,
    Default,
    Far,
    Mid,
    Near,
    VeryNear,
    VeryVeryNear,
    Overlay,
    UI,
};
HALVEK_ENUM(RenderLayer, BackgroundFar, BackgroundMidFar, BackgroundMid, Floor, Default, Far, Mid, Near,
            VeryNear, VeryVeryNear, Overlay, UI);

} // namespace halvek
