#include "platform/graphics/gl_surface.h"

#include "engine/render/screen.h"

#include <SDL.h>
#include <fmt/format.h>

#include <stdexcept>

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>
#include <link.h>

/// GCC 12's leak checker now and then misreads a graphics driver's thread-local storage, and crashes at exit.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif

namespace halvek {
namespace {

/// A graphics driver keeps memory in its globals for good. If it is unloaded, the leak checker sees that as
/// lost.
void KeepDriverLoadedForLeakChecker() {
#ifdef __SANITIZE_ADDRESS__
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

/// Without a display SDL falls back on a driver that shows nothing, where the game would run unseen for ever.
bool FellBackOnNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") &&
           !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

[[noreturn]] void ThrowNoDisplay(const char* reason) {
    throw std::runtime_error(fmt::format("there is no display to open a window on ({})", reason));
}

[[noreturn]] void ThrowNoGl() {
    throw std::runtime_error(
        fmt::format("OpenGL ES 3 is not available ({}); on Debian it comes with the packages "
                    "libgles2, libegl1 and libgl1-mesa-dri",
                    SDL_GetError()));
}

} // namespace

GlSurface::VideoSystem::VideoSystem(Kind kind) {
    if (kind == Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls for the quit event that SDL would turn these signals into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowNoDisplay(SDL_GetError());
    if (FellBackOnNoDisplay()) {
        SDL_Quit();
        ThrowNoDisplay("neither X11 nor Wayland answered");
    }
}

GlSurface::VideoSystem::~VideoSystem() {
    SDL_Quit();
}

GlSurface::GlSurface(Kind kind, const std::string& title, Place place)
    : _video(kind), _window(nullptr, &SDL_DestroyWindow), _context(nullptr, &SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    // Made at its final size: a window resized after it is made can show its first size for a moment, as
    // some window managers map it by the size it was made with.
    const Placement at = (place ? place() : std::nullopt)
                             .value_or(Placement{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                                 Screen::kCanvasWidth, Screen::kCanvasHeight});
    _window.reset(SDL_CreateWindow(
        title.c_str(), at.x, at.y, at.width, at.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) ThrowNoGl();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) ThrowNoGl();
    KeepDriverLoadedForLeakChecker();
}

} // namespace halvek

#ifdef __SANITIZE_ADDRESS__
/// SDL never shuts D-Bus down, so what that library keeps is no leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
#endif
