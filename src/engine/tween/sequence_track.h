#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween_track.h"

namespace halvek {

/// Tweens played one after another.
class SequenceTrack : public TweenTrack {
public:
    explicit SequenceTrack(TweenOptions options) : TweenTrack(0.0, std::move(options)) {}

    void Append(std::shared_ptr<TweenTrack> track);

    bool Targets(Lifetime target) const override;
    bool HasLostTarget() const override;

private:
    struct Step {
        std::shared_ptr<TweenTrack> track;
        double start;
        double end;
    };

    void Apply(double position) override;
    void Undo() override;

    std::vector<Step> _steps;
    /// The step that the last position lay in; those after it have not begun.
    std::size_t _current = 0;
};

} // namespace halvek
