#pragma once

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace halvek {

/// SDL's video system, a hidden window and its OpenGL ES 3 context, which is current while this lives.
class GlSurface {
public:
    enum class Kind { Desktop, Offscreen };

    /// Where the window is to open, in desktop points.
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };

    /// Asked once the video system is up, so that it can measure the desktop. Without it, or when it has
    /// nothing to say, the window opens at the canvas's size in the middle of the first display.
    using Place = std::optional<Placement> (*)();

    /// Throws, saying what is missing, when there is no display or no such context.
    GlSurface(Kind kind, const std::string& title, Place place = nullptr);

    SDL_Window* Handle() const { return _window.get(); }

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem();
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
};

} // namespace halvek
