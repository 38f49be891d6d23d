#pragma once

#include "engine/core/handler.h"

namespace halvek {

/// The game's own short film, which an `AdNetwork` may show when it has no other video.
struct HouseFilm {
    /// Filled by the screen that plays the film. It calls `onWatched` if the film reaches its end, and
    /// `onClosed` in any case; it answers false when it cannot play.
    static inline Handler<bool(Handler<void()> onWatched, Handler<void()> onClosed)> play;
};

} // namespace halvek
