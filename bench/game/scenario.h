#pragma once

#include <map>
#include <string>
#include <string_view>

/// Benchmarks of the whole game. A game's state, its memory and its launch belong to a process, so each is
/// played by a new one: `halvek_bench --scenario NAME`, which is also what to give a profiler.
namespace halvek::Scenario {

constexpr std::string_view kOption = "--scenario";

using Figures = std::map<std::string, double>;

/// One benchmark for each scenario, named "Game/NAME", with its figures as counters.
void RegisterBenchmarks();

/// Prints the figures, one a line, and returns the process's exit code.
int PlayHere(std::string_view name);

Figures OrdinaryPlay();
Figures Crowd();
Figures BareCrowd();
Figures StageChanges();
Figures EightHours();
Figures Launch();
Figures Minimised();

constexpr std::string_view kCrowdFramesOption = "--crowd-frames";
/// Settles the crowd ("crowd") or the bare crowd ("bare") at its single load, then plays that many frames,
/// each through one call that a counter of instructions can be limited to, and prints a digest of each
/// frame's draw list and of them all. Returns the process's exit code.
int PlayCrowdFrames(std::string_view kind, int frames);

} // namespace halvek::Scenario
