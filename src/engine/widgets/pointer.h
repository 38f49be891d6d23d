#pragma once

#include "engine/scene/object.h"
#include "engine/widgets/pointer_event.h"

namespace halvek {

/// Turns the frame's input into pointer events for the widgets. It runs while any canvas is enabled.
class Pointer {
public:
    /// How far a touch moves before it is a drag, in canvas units.
    static constexpr float kDragThreshold = 6.0f;

    /// The frontmost object that a touch at a screen position would reach.
    static Ref<Object> HitTest(Vector2 screenPosition);

    /// Where the middle of a rectangle is on the screen. Throws when it is under no canvas with a camera.
    static Vector2 ScreenCenter(const RectTransform& rect);

    static void Install();

private:
    static void Process();
    static void Reset();
};

} // namespace halvek
