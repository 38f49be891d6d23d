/*
 * Runs each whole-game scenario in a process of its own and turns what it prints into benchmark
 * counters. PlayInNewProcess starts this same executable with a scenario's name, and PlayHere is
 * the other end, which finds the entry, plays it and prints its figures. The two are tied by the
 * format of the figure lines and by the exit code.
 */
#include "bench/game/scenario.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/errors.h"

namespace halvek::Scenario {
namespace {

struct Entry {
    const char* name;
    Figures (*play)();
    bool opensWindow = false;
};

constexpr Entry kScenarios[] = {
    {"OrdinaryPlay", &OrdinaryPlay}, {"Crowd", &Crowd},
    {"BareCrowd", &BareCrowd},       {"Launch", &Launch, true},
    {"StageChanges", &StageChanges}, {"Minimised", &Minimised, true},
    {"EightHours", &EightHours},
};

/// A display of its own, so that the figures need no desktop and disturb none.
constexpr const char* kOnOwnDisplay =
    "SDL_VIDEODRIVER=x11 xvfb-run --auto-servernum --server-args '-screen 0 1280x1024x24'";

void PlayInNewProcess(benchmark::State& state, const Entry& scenario) {
    // Resolved here, because in the shell /proc/self would be the shell itself. The quoted
    // variable lets the path hold spaces.
    setenv("HALVEK_BENCH", std::filesystem::read_symlink("/proc/self/exe").c_str(), true);
    const std::string command = fmt::format(
        R"({} "$HALVEK_BENCH" {} {})", scenario.opensWindow ? kOnOwnDisplay : "", kOption, scenario.name);
    for (auto _ : state) {
        std::FILE* output = popen(command.c_str(), "r");
        if (!output) return state.SkipWithError("cannot start the game");
        // The bot's log is among the lines.
        for (char line[1024], name[64]; std::fgets(line, sizeof line, output);) {
            // A line such as "figure p99_ms 4.210" fills both values; others fill fewer and are
            // passed over. The width of 63 leaves room in the name for its terminator.
            if (double value; std::sscanf(line, "figure %63s %lf", name, &value) == 2)
                state.counters[name] = value;
        }
        if (pclose(output) != 0) return state.SkipWithError("the scenario failed");
    }
}

} // namespace

void RegisterBenchmarks() {
    for (const Entry& scenario : kScenarios) {
        // One iteration is enough, as the scenario measures itself and a repeat would overwrite
        // the counters.
        benchmark::RegisterBenchmark(fmt::format("Game/{}", scenario.name).c_str(), &PlayInNewProcess,
                                     scenario)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    }
}

int PlayHere(std::string_view name) {
    // Sound is decoded and mixed as for a player, and not heard.
    setenv("ALSOFT_DRIVERS", "null", true);
    Errors::Guard(name, [&] {
        const auto scenario = std::ranges::find(kScenarios, name, &Entry::name);
        if (scenario == std::end(kScenarios)) throw std::runtime_error("there is no such scenario");
        for (const auto& [figure, value] : scenario->play()) fmt::print("figure {} {:.3f}\n", figure, value);
    });
    return Errors::Count() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace halvek::Scenario
