#pragma once

#include <string>

namespace halvek {

/// Shows the desktop's own error box and waits until it is closed. It needs no window of the game, and does
/// nothing without a display.
void ShowErrorBox(const std::string& title, std::string message);

} // namespace halvek
