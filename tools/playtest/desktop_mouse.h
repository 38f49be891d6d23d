#pragma once

#include "engine/render/scene_painter.h"
#include "playtest/finger.h"

#include <memory>
#include <vector>

namespace halvek {

class Window;

/// Opens the game's real window and has `xdotool` work the X server's mouse over it, so that touches take the
/// same way as a player's.
class DesktopMouse : public Finger {
public:
    /// Makes the window the graphics device.
    DesktopMouse();

    void MoveTo(Vector2 point) override;
    void Press(Vector2 point) override;
    void Lift() override;
    void Withdraw() override;

private:
    void Send(std::vector<std::string> arguments);

    std::shared_ptr<Window> _window;
    ScenePainter _painter;
};

} // namespace halvek
