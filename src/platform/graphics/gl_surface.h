#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace halvek {

/// SDL's video system, a hidden window and its OpenGL ES 3 context, which is current while this lives.
class GlSurface {
public:
    enum class Kind { Desktop, Offscreen };

    /// Throws, saying what is missing, when there is no display or no such context.
    GlSurface(Kind kind, const std::string& title);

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
