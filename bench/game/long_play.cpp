/*
 * Plays two long sessions without sound and compares game time with the processor time spent, the
 * second also tracking memory. OrdinaryPlay sets its stage and team before Start and then just
 * waits, while EightHours never calls Start and leaves the title screen to the bot too.
 */
#include "bench/game/gauges.h"
#include "bench/game/scenario.h"
#include "bench/game/simulated_game.h"
#include "engine/time/time.h"
#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

constexpr double kHour = 3600.0;

// The limit is a point on the game's clock and not a duration, so the second call goes on from
// hour 1 to hour 8.
void PlayByBotUntil(SimulatedGame& game, double seconds) {
    while (Time::realtime() < seconds) {
        game.words().bot(game.player());
        game.RunFrame();
    }
}

} // namespace

/// Ten minutes of a full team in the middle of the game.
Scenario::Figures Scenario::OrdinaryPlay() {
    constexpr double kSeconds = 600.0;
    SimulatedGame game(SimulatedGame::Sound::Off);
    game.Give("stage", "41");
    game.Give("team", "8");
    game.Start();

    // Read after Start, to leave the launch out.
    const double before = Gauges::ThreadSeconds();
    game.player().Wait(kSeconds);
    return {{"times_real_time", kSeconds / (Gauges::ThreadSeconds() - before)}};
}

/// A new player's first eight hours, played by the bot.
Scenario::Figures Scenario::EightHours() {
    SimulatedGame game(SimulatedGame::Sound::Off);
    PlayByBotUntil(game, kHour);
    const double first = Gauges::ResidentMegabytes();
    PlayByBotUntil(game, 8 * kHour);
    const double eighth = Gauges::ResidentMegabytes();
    return {{"hour_1_MB", first},
            {"hour_8_MB", eighth},
            {"growth_percent", 100.0 * (eighth / first - 1.0)},
            {"peak_MB", Gauges::PeakResidentMegabytes()},
            {"times_real_time", Time::realtime() / Gauges::ThreadSeconds()},
            {"top_stage", UserManager::topStage()}};
}

} // namespace halvek
