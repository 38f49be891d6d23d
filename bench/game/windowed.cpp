#include <chrono>
#include <csignal>
#include <future>
#include <thread>

#include "app/desktop_game.h"
#include "bench/game/gauges.h"
#include "bench/game/scenario.h"
#include "engine/scene/loop.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/sight.h"
#include "support/scratch_folder.h"

namespace halvek {
namespace {

/// Hides the window as a window manager would, and returns the share of one core that all threads then use.
double MinimiseAndWatch() {
    using namespace std::chrono_literals;
    if (std::system("xdotool search --name '^Halvek$' windowunmap") != 0) return -1.0;
    std::this_thread::sleep_for(1s);

    constexpr std::chrono::duration<double> kWatch = 4s;
    const double before = Gauges::ProcessSeconds();
    std::this_thread::sleep_for(kWatch);
    return (Gauges::ProcessSeconds() - before) / kWatch.count();
}

} // namespace

/// A first launch in a real window, up to the end of the first frame that shows the start button.
Scenario::Figures Scenario::Launch() {
    const ScratchFolder data;
    DesktopGame game({.dataDir = data.path()});
    Figures figures;
    Loop::Add(Loop::Stage::Flush, [&figures] {
        if (!Sight::FindTouchable("Title/Start")) return;
        figures = {{"start_button_ms", 1e3 * Gauges::ProcessAge()},
                   {"main_thread_ms", 1e3 * Gauges::ThreadSeconds()}};
        Loop::RequestQuit();
    });
    game.Run();
    return figures;
}

/// Minimised in the middle of a battle, with its music playing.
Scenario::Figures Scenario::Minimised() {
    const ScratchFolder data;
    DesktopGame game({.dataDir = data.path()});
    std::future<double> share;
    Loop::Add(Loop::Stage::Flush, [&share] {
        if (share.valid() || !GameScene::ReqStartGame() || !GameScene::instance()->IsPlaying()) return;
        share = std::async(std::launch::async, [] {
            const double used = MinimiseAndWatch();
            std::raise(SIGTERM);
            return used;
        });
    });
    game.Run();

    const double used = share.get();
    if (used < 0.0 || !Loop::isPaused()) throw std::runtime_error("the window could not be minimised");
    return {{"percent_of_a_core", 100.0 * used}};
}

} // namespace halvek
