#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "support/monster_fixture.h"

namespace halvek {
namespace {

/// Two hundred monsters of mixed kinds that pace up and down, out of reach of anything to attack.
class MonsterParade : public MonsterTest {
public:
    MonsterParade() {
        constexpr int kMonsters = 200;
        constexpr int kKinds[] = {30000111, 30000221, 30000331, 30000441, 30000511, 30001521};
        SetUp();
        MonsterMovePatternStyleDesc::Table()["Pace"] =
            std::make_shared<MonsterMovePatternStyleDesc>(FromJson<MonsterMovePatternStyleDesc>(Json::Parse(
                R"({"Sequence": [{"Time": 4, "Path": [[0, 0, -28], [0, 0, 0]], "Loops": -1}]})")));
        for (int i = 0; i < kMonsters; ++i) {
            const Vector3 place(Random::Range(-55.0f, 55.0f), 0.0f, Random::Range(120.0f, 200.0f));
            SpawnMonster(kKinds[i % std::size(kKinds)], place).Movement.StartMovePattern("Pace");
        }
        RunSeconds(2.0);
    }

    using MonsterTest::MonsterCount;

private:
    void TestBody() override {}
};

/// The time for one fixed step, with its share of a frame's animation when a frame holds that many steps.
/// The budget for the step alone is 0.3 ms.
void MonsterStep(benchmark::State& state) {
    const MonsterParade parade;
    const auto stepsInFrame = state.range(0);
    const std::int64_t before = AllocationCount();
    while (state.KeepRunningBatch(stepsInFrame)) Loop::RunFrame(0.02 * static_cast<double>(stepsInFrame));
    state.counters["allocations"] = {static_cast<double>(AllocationCount() - before),
                                     benchmark::Counter::kAvgIterations};
    state.counters["monsters"] = parade.MonsterCount();
}
BENCHMARK(MonsterStep)->Arg(1)->Arg(10)->Iterations(2000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace halvek
