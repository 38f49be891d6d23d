#pragma once

#include "game/data/settings/game_settings.h"

namespace halvek {

class GameContext;
class ResourceManager;

/// Short names for what battle code asks for all the time.
struct G {
    static const halvek::GameSettings& GameSettings() { return halvek::GameSettings::value(); }

    /// The battle defines these two, beside their classes.
    static halvek::GameContext& GameContext();
    static halvek::ResourceManager& ResourceManager();
};

} // namespace halvek
