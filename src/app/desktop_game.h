#pragma once

#include "app/boot.h"
#include "engine/render/scene_painter.h"
#include "engine/skeleton/page_preloader.h"

namespace halvek {

class Window;

/// The game in a window, on real time.
class DesktopGame {
public:
    /// Throws, saying what is wrong, when the game cannot start.
    explicit DesktopGame(const Boot::Options& options);
    ~DesktopGame();

    /// Returns when the player or the system asks to quit.
    void Run();

private:
    void SleepWhileMinimised();
    double TakeElapsedSeconds();
    void Draw();

    // First in, last out: the game's last callbacks may still use the window.
    std::shared_ptr<Window> _window;
    Boot _boot;
    PagePreloader _pages;
    ScenePainter _painter;
    double _lastFrame = 0.0;
};

} // namespace halvek
