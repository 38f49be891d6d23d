/*
 * Keeps the list of live tracks and moves them from the loop's stages, one pass for each timing.
 * Killing only marks a track, and the late pass removes whatever is over. This lets callbacks
 * start and kill tweens while a pass is walking the list.
 */
#include "engine/tween/tweens.h"

#include <stdexcept>

#include "engine/core/errors.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"
#include "engine/tween/sequence_track.h"
#include "engine/tween/spline.h"

namespace halvek {
namespace {

/// In the order they were made, which is the order they move in.
constinit std::vector<std::shared_ptr<TweenTrack>> s_tracks;

// Follows a spline instead of a straight line, while the base class still sets the last point
// exactly at the end.
class PathTrack : public PropertyTrack<Vector3> {
public:
    // The base is built before `_points`, so it reads the last point before the vector is moved
    // from. There must be at least one point.
    PathTrack(TweenProperty<Vector3> property, std::vector<Vector3> points, float duration,
              TweenOptions options)
        : PropertyTrack(std::move(property), points.back(), duration, std::move(options)),
          _points(std::move(points)) {}

private:
    Vector3 ValueAt(const Vector3& start, float fraction) override {
        // The curve waits for the first move, because the start value is not read before then.
        if (!_curve) {
            // A property already at the first point adds no second one: a doubled start would make
            // the curve back away before setting off.
            if (!NearlyEqual(start, _points.front())) _points.insert(_points.begin(), start);
            _curve.emplace(_points);
        }
        return _curve->At(fraction);
    }

    std::vector<Vector3> _points;
    std::optional<Spline> _curve;
};

// Tells which tracks leave the list. A sequence's steps leave it too, but live on through the
// pointer that the sequence holds.
bool IsOver(const TweenTrack& track) {
    return track.killed || track.inSequence || (track.isComplete() && track.options().autoKill) ||
           track.HasLostTarget();
}

void AdvanceTracks(TweenTiming timing, float seconds) {
    // A tween made by a callback waits for the next pass.
    const std::size_t count = s_tracks.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the track and not to its slot, since a callback that starts a tween may make
        // the vector move its slots.
        TweenTrack& track = *s_tracks[i];
        // A finished track without `autoKill` is passed over but stays listed, so that it can be
        // restarted.
        if (track.options().timing != timing || track.paused || track.isComplete() || IsOver(track)) continue;
        Errors::Guard("tween", [&] { track.MoveTo(track.time() + double{seconds} * track.timeScale); });
    }
}

void AdvanceFrameTracks() {
    AdvanceTracks(TweenTiming::Update, Time::deltaTime());
    AdvanceTracks(TweenTiming::RealTime, Time::unscaledDeltaTime());
}

void AdvanceFixedTracks() {
    AdvanceTracks(TweenTiming::FixedUpdate, Time::fixedDeltaTime());
}

void AdvanceLateTracks() {
    AdvanceTracks(TweenTiming::LateUpdate, Time::deltaTime());
    std::erase_if(s_tracks, [](const auto& track) { return IsOver(*track); });
}

void ForgetTracks() {
    s_tracks.clear();
}

template <class Predicate>
void KillTracks(Predicate matches) {
    for (const auto& track : s_tracks) {
        // Steps are passed over because their sequence answers for them: its `Targets` asks each
        // step, while a step's own id has no effect.
        if (!track->inSequence && matches(*track)) track->killed = true;
    }
}

} // namespace

Tween Tweens::Start(std::shared_ptr<TweenTrack> track) {
    if (s_tracks.empty()) {
        Loop::Add(Loop::Stage::AfterFixedStep, AdvanceFixedTracks);
        Loop::Add(Loop::Stage::Tweens, AdvanceFrameTracks);
        Loop::Add(Loop::Stage::AfterLateStep, AdvanceLateTracks);
        Loop::Add(Loop::Stage::Reset, ForgetTracks);
    }
    return Tween(s_tracks.emplace_back(std::move(track)));
}

Tween Tweens::Path(TweenProperty<Vector3> property, std::vector<Vector3> points, float duration,
                   TweenOptions options) {
    if (points.empty()) throw std::invalid_argument("a path needs at least one point");
    // A relative end would add the start to the last point alone, and the final value would lie
    // off the curve.
    options.relative = false;
    return Start(
        std::make_shared<PathTrack>(std::move(property), std::move(points), duration, std::move(options)));
}

TweenSequence Tweens::Sequence(TweenOptions options) {
    return TweenSequence(Start(std::make_shared<SequenceTrack>(std::move(options))));
}

void Tweens::Kill(const Tracked& target) {
    KillTracks([&](const TweenTrack& track) { return track.Targets(target.lifetime()); });
}

void Tweens::KillId(int id) {
    KillTracks([id](const TweenTrack& track) { return track.options().id == id; });
}

void Tweens::KillAll() {
    KillTracks([](const TweenTrack&) { return true; });
}

} // namespace halvek
