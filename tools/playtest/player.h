#pragma once

#include "engine/scene/object.h"
#include "foundation/events/event_ex.h"
#include "playtest/finger.h"

#include <functional>

namespace halvek {

class ManualWallClock;

/// The hands of a playtest. Everything it does goes through `Input`, as a mouse and keyboard would, and takes
/// simulated time. It throws when it cannot touch what it is asked to.
class Player {
public:
    /// One fixed step, so that no frame is spent on nothing.
    static constexpr double kFrameSeconds = 0.02;

    Player(ManualWallClock& clock, std::unique_ptr<Finger> finger)
        : _clock(clock), _finger(std::move(finger)) {}

    /// Raised after each frame, for whoever measures the game.
    EventEx::Type<> onFrame;

    void Wait(double seconds);
    /// False when the condition still fails after `seconds`.
    bool WaitUntil(const std::function<bool()>& condition, double seconds);

    /// The visible object that a script's path means, scrolled into reach if need be.
    Ref<Object> Reach(std::string_view path);
    /// Scrolls likewise, and tells whether the object can then be touched.
    bool CanReach(Ref<Object> target);

    void Tap(Ref<Object> target) { Hold(target, kTapSeconds); }
    void Hold(Ref<Object> target, double seconds) { HoldAt(Aim(target), seconds); }
    void Drag(Ref<Object> target, Ref<Object> destination);
    /// `offset` is in canvas units, y up.
    void DragBy(Ref<Object> target, Vector2 offset);
    /// Turns the wheel over an object; positive is towards the top of a list.
    void Scroll(Ref<Object> target, float notches) { ScrollAt(Aim(target), notches); }

    /// These take screen pixels, and touch whatever is there.
    void TapAt(Vector2 point) { HoldAt(point, kTapSeconds); }
    void HoldAt(Vector2 point, double seconds);
    void Stroke(Vector2 from, Vector2 to, const std::function<void()>& beforeLettingGo = {});
    void ScrollAt(Vector2 point, float notches);

    void Press(Key key);
    void Type(std::string_view text);

private:
    static constexpr double kTapSeconds = 0.06;

    void RunFrame();
    void ScrollIntoView(const Object& target);
    Vector2 Aim(Ref<Object> target);
    void Release();

    ManualWallClock& _clock;
    std::unique_ptr<Finger> _finger;
};

} // namespace halvek
