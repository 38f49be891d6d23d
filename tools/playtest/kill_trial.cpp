/*
 * Has a timer kill the game and checks that the next life loads a state which the last one held
 * shortly before. OnProfilePulled compares the loaded ledger with the ring in the shared trail,
 * and OnFrameEnd then adds a ledger for each frame. Handlers run in the order of their adding:
 * OnFrameEnd marks the save as begun before the store works, and OnSaved, added later, clears the
 * mark.
 */
#include "playtest/kill_trial.h"

#include "engine/scene/loop.h"
#include "framework/cloud/cloud_manager.h"
#include "playtest/monkey.h"

#include <csignal>
#include <system_error>

namespace halvek {
namespace {

constexpr Loop::Stage kSavingStages[] = {Loop::Stage::Flush, Loop::Stage::Pause, Loop::Stage::Quit};

constexpr float kShareKilledInLaunch = 0.1f;
constexpr int kMostMovesBeforeKill = 150;

/// Real time. The fuse lasts a few saves; its short end is favoured, to fall between a trade and its save.
constexpr double kLaunchSeconds = 0.25;
constexpr double kLongestFuseSeconds = 0.004;

} // namespace

KillTrial::KillTrial(KillTrail& trail, DateTime& clock, std::uint64_t seed)
    : _trail(trail), _clock(clock), _dice(seed) {
    // Still set only if the life before ended between OnFrameEnd and OnSaved.
    if (_trail.isSaving.exchange(false)) ++_trail.killsWhileSaving;
    CloudManager::onLoadComplete.Add({this, &KillTrial::OnProfilePulled});
    for (const Loop::Stage stage : kSavingStages) Loop::Add(stage, {this, &KillTrial::OnFrameEnd});
}

KillTrial::~KillTrial() {
    if (_timer) timer_delete(*_timer);
}

void KillTrial::MaybeKillDuringLaunch() {
    if (_dice.Value() < kShareKilledInLaunch) KillWithin(kLaunchSeconds);
}

void KillTrial::RequireSoundLoad() const {
    if (!_isPulled) throw std::runtime_error("the profile was not loaded");
    if (!_fault.empty()) throw std::runtime_error(_fault);
}

void KillTrial::PlayUntilKilled(Monkey& monkey) {
    for (const Loop::Stage stage : kSavingStages) Loop::Add(stage, {this, &KillTrial::OnSaved});
    _isPlaying = true;
    // Counts on below zero. From a draw of 40, a trade can light the fuse after 40 moves, and
    // after 190 it is lit without one.
    for (int movesLeft = _dice.Range(0, kMostMovesBeforeKill); !Loop::isQuitRequested(); --movesLeft) {
        if (movesLeft == 0) _awaitsTrade = true;
        if (movesLeft == -kMostMovesBeforeKill) KillWithin(kLongestFuseSeconds);
        monkey.Move();
    }
}

/// The first to hear of the pull, so nothing has yet been paid or refilled for the time away.
void KillTrial::OnProfilePulled() {
    if (std::exchange(_isPulled, true)) return;
    const Ledger loaded = Ledger::Read();
    const std::size_t allowed = std::min(_trail.stateCount.load(), KillTrail::kStatesAllowed);
    // The very first life has nothing to be compared with.
    if (allowed == 0) return Note(loaded);

    std::size_t framesLost = 0;
    while (framesLost < allowed && !StateBefore(framesLost).ComesBackAs(loaded)) ++framesLost;
    if (framesLost == allowed) {
        // A kill must not take the finding with it.
        if (_timer) timer_delete(*std::exchange(_timer, {}));
        _fault = "the game came back in a state that it never held in its last quarter second: " +
                 loaded.DescribeChangesSince(StateBefore(0));
        return;
    }
    _trail.killsThatLostSomething += framesLost > 0;
    _trail.killsNearATrade += !StateBefore(0).HasSameGoods(StateBefore(allowed - 1));
    // Fills the whole window with the loaded state, so the next life may not come back as anything
    // older than this load.
    for (std::size_t i = 0; i < KillTrail::kStatesAllowed; ++i) Note(loaded);
}

void KillTrial::OnFrameEnd() {
    if (!_isPulled || !_fault.empty()) return;
    _clock = DateTime::UtcNow();
    const Ledger state = Ledger::Read();
    const bool traded = !state.HasSameGoods(StateBefore(0));
    Note(state);
    // Squaring favours short fuses: a draw of 0.5 allows 1 ms instead of 2, and KillWithin picks a
    // moment within that.
    if (traded && _awaitsTrade) KillWithin(kLongestFuseSeconds * std::pow(_dice.Value(), 2));
    // Set only while playing, since before that no OnSaved is registered to clear it.
    _trail.isSaving = _isPlaying;
}

const Ledger& KillTrial::StateBefore(std::size_t frames) const {
    // The count names the next free place: after 20 notes in 15 places, the latest state is at 19
    // % 15 = 4.
    return _trail.states[(_trail.stateCount - 1 - frames) % _trail.states.size()];
}

void KillTrial::Note(const Ledger& state) {
    // The state goes in before the count rises. A kill during the copy spoils only the spare
    // place, and the count still ends at the last whole state.
    _trail.states[_trail.stateCount % _trail.states.size()] = state;
    ++_trail.stateCount;
}

void KillTrial::KillWithin(double seconds) {
    // The first fuse stands; later calls do not put the kill off.
    if (_timer) return;
    sigevent event{};
    event.sigev_notify = SIGEV_SIGNAL;
    event.sigev_signo = SIGKILL;
    // A fuse of no length would never go off.
    const itimerspec fuse{.it_value = {.tv_nsec = 1 + ToLong(seconds * _dice.Value() * 1e9)}};
    if (timer_create(CLOCK_MONOTONIC, &event, &_timer.emplace()) != 0 ||
        timer_settime(*_timer, 0, &fuse, nullptr) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot time the kill");
}

} // namespace halvek
