/*
 * Plays one scenario in this process and returns its result when the arguments ask for that, and
 * otherwise registers the scenarios as benchmarks and runs those that the command line selects.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench/game/scenario.h"

int main(int argc, char** argv) {
    if (argc == 3 && argv[1] == halvek::Scenario::kOption) return halvek::Scenario::PlayHere(argv[2]);
    if (argc == 4 && argv[1] == halvek::Scenario::kCrowdFramesOption)
        return halvek::Scenario::PlayCrowdFrames(argv[2], std::atoi(argv[3]));

    halvek::Scenario::RegisterBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
