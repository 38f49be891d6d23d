/*
 * Drives a frame in a fixed order and lets other systems join in by stage. Each stage has its own
 * list of handlers in static storage, called one by one through `Errors::Guard`. The pause and
 * focus flags are passed to the scene only when they change, while the quit flag is just a
 * request, which whoever runs the frames has to read.
 */
#include "engine/scene/loop.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/resources/resources.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace halvek {
namespace {

constinit std::array<std::vector<Handler<void()>>, static_cast<int>(Loop::Stage::Count)> s_stageHandlers;
constinit bool s_loopPaused = false;
constinit bool s_loopFocused = true;
constinit bool s_quitRequested = false;

std::vector<Handler<void()>>& HandlersOf(Loop::Stage stage) {
    return s_stageHandlers[static_cast<int>(stage)];
}

} // namespace

void Loop::Add(Stage stage, Handler<void()> handler) {
    auto& handlers = HandlersOf(stage);
    if (std::ranges::find(handlers, handler) == handlers.end()) handlers.push_back(std::move(handler));
}

void Loop::Remove(Stage stage, const Handler<void()>& handler) {
    // Emptied rather than erased, since its stage may be running.
    std::ranges::replace(HandlersOf(stage), handler, Handler<void()>());
}

void Loop::Run(Stage stage) {
    auto& handlers = HandlersOf(stage);
    // Dead handlers are swept out only here, before the walk, so that no place shifts while it
    // runs.
    std::erase_if(handlers, [](const Handler<void()>& handler) { return !handler.IsAlive(); });
    // By index and on a copy, since a handler may add another to this stage: the list may then
    // move in memory, and the new one still runs in this pass.
    for (std::size_t i = 0; i < handlers.size(); ++i) Errors::Guard("engine", CopyOf(handlers[i]));
}

void Loop::RunFrame(double elapsedSeconds) {
    Time::BeginFrame(elapsedSeconds);
    Resources::RunDeferred();
    Run(Stage::Input);
    Scene::RunStarts();

    // May run several times in one frame or not at all, so nothing in it can count on being called
    // once a frame.
    while (Time::NextFixedStep()) {
        Scene::RunFixedStep();
        Scheduler::RunFixedStep();
        Run(Stage::AfterFixedStep);
    }

    Scene::RunFrameStep();
    Scheduler::RunFrame();
    Run(Stage::Tweens);
    Scene::RunLateStep();
    Run(Stage::AfterLateStep);
    Run(Stage::Draw);
    Scheduler::RunEndOfFrame();
    Scene::RunDestructions();
    Scene::LoadRequested();
    Run(Stage::Flush);
}

void Loop::SetPaused(bool paused) {
    // The flag already holds the new state when the components are told, so `isPaused` agrees with
    // what they hear.
    if (std::exchange(s_loopPaused, paused) == paused) return;
    Scene::NotifyPause(paused);
    if (paused) Run(Stage::Pause);
}

void Loop::SetFocused(bool focused) {
    if (std::exchange(s_loopFocused, focused) != focused) Scene::NotifyFocus(focused);
}

bool Loop::isPaused() {
    return s_loopPaused;
}

bool Loop::isFocused() {
    return s_loopFocused;
}

void Loop::RequestQuit() {
    s_quitRequested = true;
}

bool Loop::isQuitRequested() {
    return s_quitRequested;
}

void Loop::Quit() {
    Scene::NotifyQuit();
    Scene::Clear();
    Run(Stage::Quit);
}

void Loop::Reset() {
    // Objects go before the `Reset` stage, so whatever they do as they end still meets systems
    // that have their state.
    Scene::Clear();
    Run(Stage::Reset);
    Time::Reset();
    s_loopPaused = s_quitRequested = false;
    s_loopFocused = true;
}

} // namespace halvek
