/*
 * Carries out touches with the real mouse pointer. Each move, press or lift runs xdotool to its
 * end, then gives the window a moment to receive the events and polls them, so the game has the
 * input before the next action. The window is found by its title.
 */
#include "playtest/desktop_mouse.h"

#include "engine/core/service.h"
#include "engine/render/screen.h"
#include "platform/graphics/window.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace halvek {
namespace {

constexpr const char* kMouseWindowTitle = "Halvek playtest";

/// A move to where the mouse already is brings no event.
constexpr double kLongestDelivery = 0.2;

void RunXdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    // The spawned program finds the end of its arguments by this null. The pointers hold because
    // the strings are no longer changed.
    argv.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || status != 0) {
        throw std::runtime_error("xdotool could not work the mouse");
    }
}

} // namespace

DesktopMouse::DesktopMouse() : _window(std::make_shared<Window>(kMouseWindowTitle)) {
    Service<GraphicsDevice>::Set(_window);
    _window->PollEvents();
}

void DesktopMouse::MoveTo(Vector2 point) {
    const Vector2 corner = Screen::AreaInWindow().min();
    const std::string x = std::to_string(RoundToInt(corner.x + point.x));
    // Points count y upwards and the window counts it downwards: on a screen 960 high at the
    // window's corner, y = 100 becomes 860.
    const std::string y = std::to_string(RoundToInt(corner.y + Screen::Size().y - point.y));
    // "%1" is the first window that the search found, and x and y are relative to it.
    Send({"search", "--name", kMouseWindowTitle, "mousemove", "--window", "%1", x, y});
}

void DesktopMouse::Press(Vector2 point) {
    MoveTo(point);
    Send({"mousedown", "1"});
}

void DesktopMouse::Lift() {
    Send({"mouseup", "1"});
}

void DesktopMouse::Withdraw() {
    // The mouse stays where it is. One picture a touch keeps the window alive and the test quick.
    _window->Present(_painter.Paint());
}

void DesktopMouse::Send(std::vector<std::string> arguments) {
    RunXdotool(std::move(arguments));
    _window->WaitForEvents(kLongestDelivery);
    _window->PollEvents();
}

} // namespace halvek
