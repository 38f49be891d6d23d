/*
 * Samples keyed tracks into a pose and lays that pose on the painter. Playing a state just notes
 * the state and the real time; nothing advances per frame, since the pose is worked out from the
 * time elapsed whenever it is asked for. The playing state is a bare pointer into the shared
 * states, so it has to be found again whenever those are replaced.
 */
#include "engine/widgets/animator.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/time/time.h"
#include "engine/widgets/widget_painter.h"

namespace halvek {
namespace {

float SampleTrack(const std::vector<Vector2>& keys, float time, bool linear, float rest) {
    if (keys.empty()) return rest;
    // The first key after `time`: a track holds a few keys, which a walk from the first finds sooner than a
    // halving search.
    const auto next = std::ranges::find_if(keys, [time](const Vector2& key) { return time < key.x; });
    if (next == keys.begin()) return keys.front().y;
    if (next == keys.end()) return keys.back().y;
    // The strict comparison above leaves previous.x <= time < next.x, so two keys at one time make
    // a jump and never an empty span. With keys [0, 0] and [1, 10], time 0.25 gives 2.5 when
    // linear and about 1.56 when eased.
    const Vector2& previous = *(next - 1);
    const float t = InverseLerp(previous.x, next->x, time);
    return Lerp(previous.y, next->y, linear ? t : glm::smoothstep(0.0f, 1.0f, t));
}

// Reads just the last key of each track, so keys must be in order. Shorter tracks hold their last
// value until the longest ends.
float DurationOf(const Animator::State& state) {
    float duration = 0.0f;
    for (const auto* keys : {&state.alpha, &state.scale, &state.angle, &state.x, &state.y}) {
        if (!keys->empty()) duration = std::max(duration, keys->back().x);
    }
    return duration;
}

} // namespace

void Animator::State::Describe(Fields<State>& fields) {
    HALVEK_FIELDS(fields, alpha, scale, angle, x, y, loop, linear);
}

void Animator::Describe(Fields<Animator>& fields) {
    HALVEK_FIELDS(fields, _states, _defaultState);
    fields.ActionWith<const std::string&>("Play", &Animator::Play);
}

const std::shared_ptr<const Animator::States>& Animator::NoStates() {
    static const auto none = std::make_shared<const States>();
    return none;
}

void Animator::Play(const std::string& name) {
    const State* state = KnownStates().Find(name);
    if (!state) return Errors::Report(object().Path() + ": no animator state \"" + name + "\"");
    _playing = state;
    _current = name;
    _startedAt = Time::unscaledTime();
}

void Animator::Play(int hash) {
    for (const auto& [name, state] : KnownStates()) {
        if (StringToHash(name) == hash) return Play(name);
    }
    Errors::Report(object().Path() + ": no animator state has the key " + std::to_string(hash));
}

Animator::Pose Animator::CurrentPose() const {
    if (!_playing) return {};
    const State& state = *_playing;
    const double elapsed = Time::unscaledTime() - _startedAt;
    // Only a loop needs its length.
    const double duration = state.loop ? DurationOf(state) : 0.0;
    // A loop whose keys all lie at 0 has no length, and fmod by 0 would give NaN. With a length of
    // 2, 5 seconds in samples at 1.
    const auto time = static_cast<float>(duration > 0.0 ? std::fmod(elapsed, duration) : elapsed);
    const auto sample = [&](const std::vector<Vector2>& keys, float rest) {
        return SampleTrack(keys, time, state.linear, rest);
    };
    return {sample(state.alpha, 1),
            sample(state.scale, 1),
            sample(state.angle, 0),
            {sample(state.x, 0), sample(state.y, 0)}};
}

void Animator::Style(WidgetPainter& painter) const {
    const Pose pose = CurrentPose();
    painter.tint.a *= pose.alpha;
    painter.Warp(LocalRect(painter).center(), pose.scale, pose.angle, pose.shift);
}

void Animator::OnAfterRead() {
    if (!_states) _states = NoStates();
    // A state that the new states lack no longer plays.
    _playing = _current.empty() ? nullptr : _states->Find(_current);
    if (!_playing) _current.clear();
}

void Animator::OnEnable() {
    // Cleared first, as Play leaves the old state in place when the name is unknown.
    _current.clear();
    _playing = nullptr;
    if (!_defaultState.empty()) Play(_defaultState);
}

} // namespace halvek
