#pragma once

#include "engine/input/input.h"
#include "engine/math/rect.h"

/// Questions about this frame's input. Rectangles are in screen pixels.
namespace halvek::UtilEvent {

inline bool IsMouseOn(const Rect& rect) {
    return rect.Contains(Input::PointerPosition());
}
inline bool IsClicked(const Rect& rect) {
    return Input::PointerWentDown() && IsMouseOn(rect);
}

/// The keypad's Enter arrives as the same key.
inline bool IsEnterPressed() {
    return Input::KeyWentDown(Key::Return) || Input::KeyWentUp(Key::Return);
}

/// Also true when nothing was typed.
inline bool IsInputUnsignedNumber() {
    return Input::TypedText().find_first_not_of("0123456789") == std::string::npos;
}

} // namespace halvek::UtilEvent
