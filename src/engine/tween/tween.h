#pragma once

#include <memory>

namespace halvek {

class TweenTrack;

/// Names a tween or a sequence. It is harmless when empty or once the tween is gone, and letting go of it
/// does not stop anything.
class Tween {
public:
    Tween() = default;

    /// Whether the tween still exists: playing, paused, or kept after its end.
    explicit operator bool() const { return Lock() != nullptr; }
    /// Neither paused nor at its end.
    bool IsRunning() const;
    bool IsComplete() const;

    void Pause() const;
    void Play() const;
    /// Puts the start values back and plays from the beginning.
    void Restart() const;
    /// Jumps to the end and runs the callbacks, also while paused. An endless tween has no end to jump to.
    void Complete() const;
    /// Jumps to `seconds` after the delay.
    void GoTo(float seconds) const;
    /// Ends it where it stands, without callbacks.
    void Kill() const;

    /// The tween's own speed; 0 freezes it.
    void SetTimeScale(float scale) const;

protected:
    friend class Tweens;
    friend class TweenSequence;

    explicit Tween(std::weak_ptr<TweenTrack> track) : _track(std::move(track)) {}
    std::shared_ptr<TweenTrack> Lock() const;

private:
    std::weak_ptr<TweenTrack> _track;
};

/// A tween made of other tweens, played one after another.
class TweenSequence : public Tween {
public:
    TweenSequence() = default;

    /// Takes over a tween that has just been made; of its options, timing, pause and id no longer count.
    TweenSequence Append(const Tween& tween) const;

private:
    friend class Tweens;

    explicit TweenSequence(const Tween& sequence) : Tween(sequence) {}
};

} // namespace halvek
