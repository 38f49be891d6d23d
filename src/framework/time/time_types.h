#pragma once

namespace halvek {

/// Also lets the foundation's object helpers pause the game.
void RegisterTimeTypes();

} // namespace halvek
