#pragma once

#include "engine/input/input.h"

namespace halvek {

/// How a playtest's touches reach the game. This one posts them to `Input`. Points are screen pixels.
class Finger {
public:
    virtual ~Finger() = default;

    virtual void MoveTo(Vector2 point) { Input::PostPointerMove(point); }
    virtual void Press(Vector2 point) { Input::PostPointerButton(point, true); }
    virtual void Lift() { Input::PostPointerButton(Input::PointerPosition(), false); }
    /// A finger does not hover.
    virtual void Withdraw() { Input::PostPointerMove(Vector2(-1.0f)); }
};

} // namespace halvek
