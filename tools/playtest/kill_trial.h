#pragma once

#include "engine/core/lifetime.h"
#include "engine/math/random.h"
#include "engine/time/date_time.h"
#include "playtest/ledger.h"

#include <time.h>

#include <atomic>
#include <optional>

namespace halvek {

class Monkey;

/// What a killed game leaves for the next to check. It lies in memory that the processes share.
struct KillTrail {
    /// A quarter of a second of frames, and the state from which they began.
    static constexpr std::size_t kStatesAllowed = 14;

    /// A ring, with a place to spare for the state that a kill cuts short.
    std::array<Ledger, kStatesAllowed + 1> states;
    std::atomic<std::size_t> stateCount = 0;
    std::atomic<bool> isSaving = false;

    int killsWhileSaving = 0;
    int killsNearATrade = 0;
    int killsThatLostSomething = 0;
};

/// One life of a game that the kernel will end with SIGKILL, at any instruction. It notes the ledger of every
/// frame, and checks that the profile it loads is one that the life before really held in its last moments.
class KillTrial : public Tracked {
public:
    /// Make it before the game starts, so that it hears of each frame's end before the store does. `clock` is
    /// kept at the time of the last frame.
    KillTrial(KillTrail& trail, DateTime& clock, std::uint64_t seed);
    /// Calls the kill off.
    ~KillTrial();

    /// Now and then, has the kill come while the game is loading.
    void MaybeKillDuringLaunch();

    /// Throws unless the profile was loaded as it should have been.
    void RequireSoundLoad() const;

    /// Returns only if the game quits by itself first.
    void PlayUntilKilled(Monkey& monkey);

private:
    void OnProfilePulled();
    void OnFrameEnd();
    void OnSaved() { _trail.isSaving = false; }

    const Ledger& StateBefore(std::size_t frames) const;
    void Note(const Ledger& state);
    void KillWithin(double seconds);

    KillTrail& _trail;
    DateTime& _clock;
    RandomGenerator _dice;
    std::optional<timer_t> _timer;
    bool _isPulled = false;
    bool _isPlaying = false;
    bool _awaitsTrade = false;
    std::string _fault;
};

} // namespace halvek
