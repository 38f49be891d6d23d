#pragma once

#include "engine/widgets/graphic.h"

namespace halvek {

/// An area that receives touches and draws nothing.
class UIGraphic : public HitArea {};

} // namespace halvek
