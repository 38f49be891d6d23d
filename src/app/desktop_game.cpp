/*
 * Runs the game in a window, frame by frame, on the time that really passed. Run polls the window,
 * then either gives the loop one frame, in which Draw presents the picture, or sleeps until the
 * window is shown again. Both paths take their time from the same mark, so no second is lost or
 * counted twice.
 */
#include "app/desktop_game.h"

#include "engine/core/application.h"
#include "engine/core/service.h"
#include "engine/resources/resources.h"
#include "engine/scene/loop.h"
#include "game/stage/flow/game_scene.h"
#include "platform/graphics/window.h"

#include <time.h>

namespace halvek {
namespace {

constexpr const char* kWindowTitle = "Halvek";
constexpr const char* kWindowIcon = "App/Icon";

/// A signal does not wake a window that waits for events.
constexpr double kLongestNap = 0.2;

/// Unlike the standard steady clock, this one runs on while the machine sleeps.
double SecondsSinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

} // namespace

// The boot comes before the window is made, so a game that cannot boot throws without opening one.
DesktopGame::DesktopGame(const Boot::Options& options) : _boot(options) {
    _window = std::make_shared<Window>(kWindowTitle);
    if (const std::shared_ptr<Texture> icon = Resources::Load<Texture>(kWindowIcon)) {
        _window->SetIcon({icon->Width(), icon->Height(), icon->ReadPixels()});
    }
    Application::SetSystemLocale(Application::EnvironmentLocale());
    _boot.Start(Boot::kFirstScene);
    Service<GraphicsDevice>::Set(_window);
    Loop::Add(Loop::Stage::Draw, {this, &DesktopGame::Draw});
}

// This body runs before any member is destroyed, so the loop lets go of Draw while the painter and
// the pages it uses still exist.
DesktopGame::~DesktopGame() {
    Loop::Remove(Loop::Stage::Draw, {this, &DesktopGame::Draw});
    Service<GraphicsDevice>::Set(nullptr);
}

void DesktopGame::Run() {
    // Without this the first frame would be given all the time since the machine started.
    _lastFrame = SecondsSinceBoot();
    while (!_window->QuitRequested() && !Loop::isQuitRequested()) {
        _window->PollEvents();
        if (_window->IsMinimised()) {
            SleepWhileMinimised();
        } else {
            Loop::RunFrame(TakeElapsedSeconds());
            _window->WaitForNextFrame();
        }
    }
}

void DesktopGame::SleepWhileMinimised() {
    _boot.Suspend();
    while (_window->IsMinimised()) {
        // Leaves the game suspended, as Run sees the same request and ends.
        if (_window->QuitRequested()) return;
        _window->WaitForEvents(kLongestNap);
        _window->PollEvents();
    }
    // The last frame's time was not touched during the sleep, so after five minutes away this
    // hands over about 300 seconds at once.
    _boot.Resume(TakeElapsedSeconds());
}

double DesktopGame::TakeElapsedSeconds() {
    const double now = SecondsSinceBoot();
    return now - std::exchange(_lastFrame, now);
}

void DesktopGame::Draw() {
    _window->Present(_painter.Paint());
    // The title screen has time to spare once its button is up.
    if (GameScene::isReadyToStart()) _pages.HandOverOne(*_window);
}

} // namespace halvek
