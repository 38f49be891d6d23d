#pragma once

#include "engine/math/vector.h"

#include <string>
#include <string_view>

namespace halvek {

enum class Key { Back, Return, Backspace, Delete, Left, Right, Home, End };

/// What the player is doing in this frame. The held mouse button is the one touch.
///
/// The window, or a test, posts events at any time; `BeginFrame` makes them the frame's state. A frame takes
/// at most one press or release of the pointer, so even the quickest click is seen down, then up.
class Input {
public:
    /// In screen pixels from the bottom left.
    static Vector2 PointerPosition();
    static bool PointerHeld();
    static bool PointerWentDown();
    static bool PointerWentUp();
    /// 1 from the frame of the press to that of the release, else 0.
    static int TouchCount();

    /// Notches turned in this frame; positive is away from the player.
    static float Wheel();

    /// Also true when a held editing key repeats.
    static bool KeyWentDown(Key key);
    static bool KeyWentUp(Key key);

    /// The UTF-8 text typed or pasted in this frame.
    static const std::string& TypedText();

    /// Set while a field is being edited, so that the platform brings up its keyboard or input method.
    static bool WantsText();
    static void SetWantsText(bool wanted);

    static void PostPointerMove(Vector2 position);
    static void PostPointerButton(Vector2 position, bool down);
    static void PostWheel(float notches);
    static void PostKey(Key key, bool down);
    static void PostText(std::string_view text);

    static void BeginFrame();

    /// Forgets all state and waiting events.
    static void Reset();
};

} // namespace halvek
