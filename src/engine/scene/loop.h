#pragma once

#include "engine/core/handler.h"

namespace halvek {

/// Runs frames. It reads no clock: the window, the playtest tool or a test says how much time has passed.
///
/// A frame is: `Input`; starts; the fixed steps that are due (components, routines, `AfterFixedStep`); the
/// frame step; routines; `Tweens`; the late step; `AfterLateStep`; `Draw`; end-of-frame routines;
/// destructions; a requested scene load; `Flush`.
class Loop {
public:
    /// The places in a frame where the engine's other systems and the platform join in. `Reset` is no part of
    /// a frame: it tells a system to forget its state.
    enum class Stage { Input, AfterFixedStep, Tweens, AfterLateStep, Draw, Flush, Pause, Quit, Reset, Count };

    /// Handlers of a stage run in the order added; one that is already there is not added again.
    static void Add(Stage stage, Handler<void()> handler);
    static void Remove(Stage stage, const Handler<void()>& handler);

    static void RunFrame(double elapsedSeconds);

    /// Tells the components when the state changes. Pausing then runs the `Pause` stage.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static bool isPaused();
    static bool isFocused();

    /// Asks whoever runs the frames to call `Quit` after this one.
    static void RequestQuit();
    static bool isQuitRequested();

    /// The quit callbacks, then the destruction of every object, then the `Quit` stage.
    static void Quit();

    /// Destroys every object and template, and turns the clocks back to zero. Stage handlers stay.
    static void Reset();

private:
    static void Run(Stage stage);
};

} // namespace halvek
