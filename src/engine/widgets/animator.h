#pragma once

#include "engine/core/hash.h"
#include "engine/core/ordered_map.h"
#include "engine/widgets/graphic.h"

namespace halvek {

/// Plays named states that fade, scale, turn and shift its object and all below it, in real time. Only the
/// picture moves: rectangles, touch areas and saved positions never notice. A state that has ended holds its
/// last pose.
class Animator : public Widget {
public:
    /// Each track is a list of [seconds, value] keys in order.
    struct State {
        static void Describe(Fields<State>& fields);

        std::vector<Vector2> alpha;
        std::vector<Vector2> scale;
        std::vector<Vector2> angle;
        std::vector<Vector2> x;
        std::vector<Vector2> y;
        bool loop = false;
        /// Otherwise the motion slows down at every key.
        bool linear = false;
    };
    /// Never changed once read: the clones of a template share one.
    using States = OrderedMap<std::string, State>;

    struct Pose {
        float alpha = 1.0f;
        float scale = 1.0f;
        float angle = 0.0f;
        Vector2 shift{0.0f};
    };

    static void Describe(Fields<Animator>& fields);

    /// The key under which a state's name can be kept.
    static constexpr int StringToHash(std::string_view name) { return StableHash(name); }

    /// Plays a state from its start, also when it is playing. A state that does not exist is reported.
    void Play(const std::string& name);
    void Play(int hash);

    /// Empty while none has been played.
    const std::string& currentState() const { return _current; }
    Pose CurrentPose() const;

    void Style(WidgetPainter& painter) const override;

    /// Finds the playing state again in states that a read or a clone has put in place.
    void OnAfterRead();

protected:
    void OnEnable() override;

private:
    static const std::shared_ptr<const States>& NoStates();
    /// A read that clears the states and fails on a later field never gets to put none in their place.
    const States& KnownStates() const { return _states ? *_states : *NoStates(); }

    // What every drawn frame reads comes first, next to the component's own members, so that the pose is
    // found on few cache lines.
    /// The state named `_current`, held by `_states`; null while none plays.
    const State* _playing = nullptr;
    double _startedAt = 0.0;
    std::string _current;
    /// Shared with the clones, since a thousand damage numbers play the same few states. Null only after a
    /// failed read: see `KnownStates()`.
    std::shared_ptr<const States> _states = NoStates();
    /// Played whenever the object is shown.
    std::string _defaultState;
};

} // namespace halvek
