#pragma once

#include "app/boot.h"
#include "engine/time/wall_clock.h"
#include "playtest/player.h"
#include "playtest/vocabulary.h"
#include "support/scratch_folder.h"

namespace halvek {

/// The game on a new profile and on simulated time, waiting on its title screen.
class SimulatedGame {
public:
    static constexpr int kScreenWidth = 540;
    static constexpr int kScreenHeight = 960;

    /// A sound device plays in real time, so far ahead of that it is only ever clogged with voices.
    enum class Sound { Off, On };

    explicit SimulatedGame(Sound sound);

    Player& player() { return _player; }
    const Vocabulary& words() const { return _words; }

    /// As the playtest line `given`, but without a frame.
    void Give(const std::string& name, const std::string& value) { _words.givens.at(name)(value); }
    /// Taps the start button, and plays until the first stage runs.
    void Start();
    /// Throws when the condition is not met within ten minutes.
    void PlayUntil(const std::function<bool()>& condition);
    void RunFrame() { _player.Wait(Player::kFrameSeconds); }

private:
    ScratchFolder _dataFolder;
    ManualWallClock _clock;
    Player _player;
    Vocabulary _words = MakeVocabulary();
    Boot _boot;
};

} // namespace halvek
