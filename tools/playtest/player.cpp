/*
 * Turns the wishes of a playtest into finger, wheel and key input, and runs the game's frames so
 * that the input takes effect. Time passes only in RunFrame, which moves the wall clock and the
 * loop by the same fixed step. Methods that take an object scroll it into view and find a
 * touchable point before they act, and throw if there is none.
 */
#include "playtest/player.h"

#include "engine/core/errors.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/time/wall_clock.h"
#include "engine/widgets/scroll_view.h"
#include "playtest/sight.h"

namespace halvek {
namespace {

constexpr int kFramesPerStroke = 10;

/// Resting before letting go, so that a list does not glide on.
constexpr double kRestSeconds = 0.3;

} // namespace

void Player::RunFrame() {
    // After a quit no frame runs, yet WaitUntil keeps counting down, so waits still come to an
    // end.
    if (Loop::isQuitRequested()) return;
    _clock.Advance(TimeSpan::FromSeconds(kFrameSeconds));
    Loop::RunFrame(kFrameSeconds);
    onFrame.Call();
    // Checked after onFrame, so that listeners also get the frame that failed.
    if (Errors::Count() > 0) throw std::runtime_error("the engine reported an error");
}

void Player::Wait(double seconds) {
    WaitUntil([] { return false; }, seconds);
}

bool Player::WaitUntil(const std::function<bool()>& condition, double seconds) {
    // Rounds to whole frames, so 0.5 seconds are 25. The condition is tested before the first
    // frame and again after the last one, and 0 seconds test it once.
    for (std::int64_t framesLeft = ToLong(std::round(seconds / kFrameSeconds)); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        RunFrame();
    }
    return true;
}

Ref<Object> Player::Reach(std::string_view path) {
    // Candidates that turn out to be unreachable may already have scrolled their lists.
    for (const Ref<Object>& candidate : Sight::FindAll(path)) {
        if (CanReach(candidate)) return candidate;
    }
    throw std::runtime_error(Sight::WhyUntouchable(path));
}

bool Player::CanReach(Ref<Object> target) {
    if (!target || !Sight::IsVisible(*target)) return false;
    ScrollIntoView(*target);
    return Sight::TouchPoint(*target).has_value();
}

void Player::ScrollIntoView(const Object& target) {
    const RectTransform* rect = RectTransform::Of(target);
    if (!rect) return;
    // Goes from the innermost view outwards, so nested lists are all scrolled. A target outside a
    // view's content, such as one beside the list, does not move that view.
    for (const Object* above = target.parent(); above; above = above->parent()) {
        const Ref<ScrollView> view = above->GetComponent<ScrollView>();
        if (view && view->enabled() && view->content() && target.IsUnder(view->content()->object()))
            view->Reveal(*rect);
    }
}

Vector2 Player::Aim(Ref<Object> target) {
    if (!CanReach(target)) throw std::runtime_error(Sight::WhyUntouchable(*target));
    return *Sight::TouchPoint(*target);
}

void Player::HoldAt(Vector2 point, double seconds) {
    _finger->Press(point);
    Wait(std::max(seconds, kFrameSeconds));
    Release();
}

void Player::Drag(Ref<Object> target, Ref<Object> destination) {
    const Vector2 from = Aim(target);
    const std::optional<Rect> area = Sight::AreaOf(*destination);
    if (!area) throw std::runtime_error(destination->Path() + " is not on a canvas");
    Stroke(from, area->center());
}

void Player::DragBy(Ref<Object> target, Vector2 offset) {
    const Vector2 from = Aim(target);
    // Converts canvas units to pixels by height: in a window half as tall as the canvas, an offset
    // of 100 becomes 50.
    Stroke(from, from + offset * (Screen::Size().y / Screen::kCanvasHeight));
}

void Player::Stroke(Vector2 from, Vector2 to, const std::function<void()>& beforeLettingGo) {
    _finger->Press(from);
    // The press gets a frame of its own at the start point before the finger moves.
    RunFrame();
    for (int frame = 1; frame <= kFramesPerStroke; ++frame) {
        _finger->MoveTo(Lerp(from, to, static_cast<float>(frame) / kFramesPerStroke));
        RunFrame();
    }
    // The callback takes the place of the rest, and whatever frames it runs pass with the finger
    // down.
    if (beforeLettingGo) {
        beforeLettingGo();
    } else {
        Wait(kRestSeconds);
    }
    Release();
}

void Player::Release() {
    // Lifting and withdrawing fall into separate frames, so the game handles the release while the
    // finger is still at its place.
    _finger->Lift();
    RunFrame();
    _finger->Withdraw();
    RunFrame();
}

void Player::ScrollAt(Vector2 point, float notches) {
    _finger->MoveTo(point);
    Input::PostWheel(notches);
    RunFrame();
    Release();
}

void Player::Press(Key key) {
    // Down and up go into separate frames, so that the key is seen as held for one.
    for (const bool down : {true, false}) {
        Input::PostKey(key, down);
        RunFrame();
    }
    RunFrame();
}

void Player::Type(std::string_view text) {
    if (!Input::WantsText()) throw std::runtime_error("no field is being edited");
    Input::PostText(text);
    RunFrame();
}

} // namespace halvek
