#pragma once

#include "platform/platform_services.h"

#include <cstdint>

namespace halvek {

/// Puts the game together, for the window and for playtests alike: content, platform services, the types that
/// content can name, and the hooks by which lower layers reach higher ones. Its end is the game's quit.
class Boot {
public:
    static constexpr const char* kFirstScene = "title";

    struct Options {
        /// Empty for the usual place.
        std::string dataDir;
        std::uint64_t seed = 0;
        bool sound = true;
        bool openLinks = false;
    };

    /// Throws a message for the player when the game cannot start.
    explicit Boot(const Options& options);
    ~Boot();

    /// Every class that content can name.
    static void RegisterAllTypes();
    /// Every hook by which a lower layer reaches a higher one.
    static void InstallAllHooks();

    void Start(const std::string& scene);

    /// A minimised game is paused and without focus, and is given no frames.
    void Suspend();
    void Resume(double secondsAway);

private:
    PlatformServices _services;
};

} // namespace halvek
