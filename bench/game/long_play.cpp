#include "bench/game/gauges.h"
#include "bench/game/scenario.h"
#include "bench/game/simulated_game.h"
#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

constexpr double kHour = 3600.0;

} // namespace

/// Ten minutes of a full team in the middle of the game.
Scenario::Figures Scenario::OrdinaryPlay() {
    constexpr double kSeconds = 600.0;
    SimulatedGame game;
    game.Give("stage", "41");
    game.Give("team", "8");
    game.Start();

    const double before = Gauges::ThreadSeconds();
    game.player().Wait(kSeconds);
    return {{"times_real_time", kSeconds / (Gauges::ThreadSeconds() - before)}};
}

Scenario::Figures Scenario::EightHours() {
    SimulatedGame game;
    game.Give("team", "8");
    game.Start();

    game.player().Wait(kHour);
    const double first = Gauges::ResidentMegabytes();
    for (int h = 0; h < 7; ++h) { game.player().Wait(kHour); fprintf(stderr, "%f %d\n", Gauges::ResidentMegabytes(), UserManager::topStage()); }
    const double eighth = Gauges::ResidentMegabytes();
    return {{"hour_1_MB", first},
            {"hour_8_MB", eighth},
            {"growth_percent", 100.0 * (eighth / first - 1.0)},
            {"peak_MB", Gauges::PeakResidentMegabytes()},
            {"top_stage", UserManager::topStage()}};
}

} // namespace halvek
