#pragma once

namespace halvek {

/// How a battle ended. `QuickPlay` is a jump or a return from an absence, `EnterDow` the way into a dungeon.
enum class GameResult { None, Victory, Defeat, Abort, QuickPlay, Disconnected, Return, EnterDow };

} // namespace halvek
