/*
 * Runs the desktop window: it turns SDL events into input, keeps the screen's size and settings in
 * step with the window, and shows finished frames. Polling first applies the current size and
 * settings, then handles the queued events, since mouse positions are converted with that size.
 * Presenting paints the list and swaps the buffers. The wait for the next frame derives its cap
 * from the swap interval that polling last applied, so polling has to go on for changed settings
 * to take effect.
 */
#include "platform/graphics/window.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"

#include <SDL.h>

#include <algorithm>

namespace halvek {
namespace {

/// Room for a title bar and a little air, where the desktop cannot say how large its frames are.
constexpr int kWindowFrameAllowance = 64;
// Stands in when SDL reports no refresh rate for the display.
constexpr int kUsualRefreshRate = 60;

/// With vertical sync the display sets the pace, and the cap only catches drivers that do not wait for it.
constexpr double kVSyncHeadroom = 1.1;

// Keys without a meaning here give an empty result, which the caller drops. Typed characters
// arrive as text events instead.
std::optional<Key> KeyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        default: return {};
    }
}

void PostClipboard() {
    // SDL hands over a copy of the text that must be released with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (text) Input::PostText(text.get());
}

void PostKeyEvent(const SDL_KeyboardEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Pasting happens on the press, key repeats included. The release falls through and is
    // dropped, as V has no entry in KeyFor.
    if (down && event.keysym.sym == SDLK_v && (event.keysym.mod & KMOD_CTRL)) return PostClipboard();

    const std::optional<Key> key = KeyFor(event.keysym.sym);
    // Holding Back or Return down counts as one press, while the arrows and the deleting keys go
    // on repeating.
    if (!key || (event.repeat && (key == Key::Back || key == Key::Return))) return;
    Input::PostKey(*key, down);
}

} // namespace

// The surface is made before the device, which needs its context. It asks FitDesktop for a place
// once SDL's video system is up. The window is still hidden when its minimum size is set, and the
// closing poll gives the screen its size and sets the swap interval before a first frame.
Window::Window(const std::string& title) : _surface(GlSurface::Kind::Desktop, title, &Window::FitDesktop) {
    SDL_SetWindowMinimumSize(_surface.Handle(), Screen::kCanvasWidth / 2, Screen::kCanvasHeight / 2);
    SDL_ShowWindow(_surface.Handle());
    PollEvents();
}

std::optional<GlSurface::Placement> Window::FitDesktop() {
    // The first display, where a window placed in the middle would open.
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return {};
    // The tighter of two limits wins: the desktop's height less the allowance, or the height at
    // which the canvas's shape fills its width. A usable height of 1040 leaves at most 976. The
    // width then follows from the height, which keeps the shape.
    const int height =
        std::min(desktop.h - kWindowFrameAllowance, desktop.w * Screen::kCanvasHeight / Screen::kCanvasWidth);
    const int width = height * Screen::kCanvasWidth / Screen::kCanvasHeight;
    return GlSurface::Placement{desktop.x + (desktop.w - width) / 2, desktop.y + (desktop.h - height) / 2,
                                width, height};
}

void Window::SetIcon(const Bitmap& icon) {
    // The surface borrows the bitmap's pixels, which SDL does not write to here, hence the cast.
    // SDL makes its own copy for the window, so the bitmap need not outlive this call.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width,
                                           icon.height, 32, icon.width * Bitmap::kChannels,
                                           SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(_surface.Handle(), surface.get());
}

void Window::PollEvents() {
    // Brings SDL's idea of the window up to date before its size is read, so that the events below
    // are converted with the new size.
    SDL_PumpEvents();
    FollowScreenSettings();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::WaitForEvents(double seconds) {
    // With no event to fill in, SDL leaves the one that woke it in the queue for PollEvents. The
    // timeout is in milliseconds: 0.25 seconds become 250.
    SDL_WaitEventTimeout(nullptr, ToInt(seconds * 1000.0));
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _quitRequested = true; break;
        case SDL_WINDOWEVENT:
            // Read from the window's flags at any window event, so that minimising and restoring
            // need no cases of their own.
            _minimised = SDL_GetWindowFlags(_surface.Handle()) & SDL_WINDOW_MINIMIZED;
            // Or the last button under the mouse would stay lit.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !Input::PointerHeld())
                Input::PostPointerMove(Vector2(-1.0f));
            break;
        case SDL_MOUSEMOTION: Input::PostPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            Input::PostPointerButton(ToScreen(event.button.x, event.button.y),
                                     event.button.state == SDL_PRESSED);
            break;
        case SDL_MOUSEWHEEL: Input::PostWheel(event.wheel.preciseY); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKeyEvent(event.key); break;
        case SDL_TEXTINPUT: Input::PostText(event.text.text); break;
        default: break;
    }
}

void Window::FollowScreenSettings() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_surface.Handle(), &width, &height);
    Screen::FitWindow(width, height);

    // A negative count is taken as 0. As _swapInterval starts at -1, the first call sets the
    // interval whatever it is.
    if (const int interval = std::max(Screen::VSyncCount(), 0); interval != _swapInterval) {
        _swapInterval = interval;
        SDL_GL_SetSwapInterval(interval);
    }
    // Compared with SDL's own state, so that text input is started or stopped just when the wish
    // changes.
    if (Input::WantsText() != (SDL_IsTextInputActive() == SDL_TRUE)) {
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    Screen::KeepAwake() ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

Vector2 Window::ToScreen(int x, int y) const {
    // On a dense display the mouse moves in points, each of several pixels.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_surface.Handle(), &width, &height);
    // Pixels per point: a window 600 points high with 1200 pixels gives 2. The lower bound of 1
    // avoids dividing by zero.
    const float density = Screen::WindowSize().y / std::max(height, 1);
    const Rect area = Screen::AreaInWindow();
    // The half aims at the middle of a point, and y is flipped to count from the bottom. At
    // density 2 and height 600, y = 0 becomes 1199 before the area's offset is taken off.
    return {(x + 0.5f) * density - area.x, (height - y - 0.5f) * density - area.y};
}

double Window::FrameRateCap() const {
    if (_swapInterval == 0 && Screen::TargetFrameRate() > 0) return Screen::TargetFrameRate();

    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_surface.Handle()), &mode);
    const double refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
    // At 60 Hz an interval of 1 gives a cap of 66, and an interval of 2 gives 33.
    return _swapInterval == 0 ? refreshRate : refreshRate * kVSyncHeadroom / _swapInterval;
}

void Window::Present(const DrawList& list) {
    const Rect area = Screen::AreaInWindow();
    _device.Paint(list, {ToInt(area.x), ToInt(area.y), Screen::Width(), Screen::Height()});
    SDL_GL_SwapWindow(_surface.Handle());
}

void Window::WaitForNextFrame() {
    _pacer.WaitForNextFrame(FrameRateCap());
}

Bitmap Window::Capture(const DrawList& list, int width, int height) {
    return _device.Capture(list, width, height);
}

} // namespace halvek
