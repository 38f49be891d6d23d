/*
 * Boots the game on a scratch folder with a fixed date and seed, so that runs can be compared, and
 * drives it through a player. The constructor stops at the title screen, where Give can still
 * change the setup, and Start then taps through to a running stage.
 */
#include "bench/game/simulated_game.h"

#include "engine/render/screen.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/sight.h"

namespace halvek {

SimulatedGame::SimulatedGame(Sound sound)
    : _clock(DateTime(2030, 3, 1, 9, 0, 0)),
      _player(_clock, std::make_unique<Finger>()),
      _boot({.dataDir = _dataFolder.path(), .seed = 1, .sound = sound == Sound::On}) {
    Screen::FitWindow(kScreenWidth, kScreenHeight);
    _boot.Start(Boot::kFirstScene);
    PlayUntil([] { return static_cast<bool>(Sight::FindTouchable("Title/Start")); });
    // The saver hides the battle, which would flatter every figure.
    Give("saver_delay", "1d");
}

void SimulatedGame::Start() {
    PlayUntil([] { return static_cast<bool>(Sight::FindTouchable("Title/Start")); });
    _player.Tap(_player.Reach("Title/Start"));
    PlayUntil([] { return GameScene::instance()->IsPlaying(); });
}

void SimulatedGame::PlayUntil(const std::function<bool()>& condition) {
    constexpr double kPatience = 600.0;
    if (!_player.WaitUntil(condition, kPatience)) throw std::runtime_error("the game does not get on");
}

} // namespace halvek
