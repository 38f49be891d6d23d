#pragma once

#include "platform/graphics/frame_pacer.h"
#include "platform/graphics/gl_device.h"
#include "platform/graphics/gl_surface.h"

union SDL_Event;

namespace halvek {

/// The game's desktop window. It feeds `Input` and `Screen`, and shows draw lists at the pace `Screen` asks
/// for.
class Window : public GraphicsDevice {
public:
    /// Opens as large as fits the desktop. Throws, saying what is missing, when it cannot.
    explicit Window(const std::string& title);

    void SetIcon(const Bitmap& icon);

    /// Takes in what has happened since the last call.
    void PollEvents();

    /// Sleeps until something happens, but no longer than this.
    void WaitForEvents(double seconds);

    /// The window was closed, or the process got SIGTERM or SIGINT.
    bool QuitRequested() const { return _quitRequested; }
    bool IsMinimised() const { return _minimised; }

    void Present(const DrawList& list);

    /// Sleeps until the next frame is due.
    void WaitForNextFrame();

    void Prepare(const Texture& texture) override { _device.Prepare(texture); }
    Bitmap Capture(const DrawList& list, int width, int height) override;

private:
    /// As large as fits the desktop, in the canvas's shape.
    static std::optional<GlSurface::Placement> FitDesktop();
    void Handle(const SDL_Event& event);
    void FollowScreenSettings();
    Vector2 ToScreen(int x, int y) const;
    double FrameRateCap() const;

    GlSurface _surface;
    GlDevice _device;
    FramePacer _pacer;
    int _swapInterval = -1;
    bool _quitRequested = false;
    bool _minimised = false;
};

} // namespace halvek
