/*
 * Compares what the scene costs per object with the least that such work could cost. BareStep
 * moves plain objects and resumes their coroutines by hand, while SceneStep has the loop do the
 * same for components. Both share the coroutine and the counter, so their per_object figures can
 * be set side by side.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/scene/loop.h"
#include "engine/scene/transform.h"

namespace halvek {
namespace {

Routine CoCountSteps(int* steps) {
    while (true) {
        ++*steps;
        co_yield NextFixedStep;
    }
}

class Walker : public Component {
    void OnEnable() override { StartRoutine(CoCountSteps(&_steps)); }
    void FixedUpdate() override { transform().SetLocalPosition(transform().localPosition() + kForward); }

    int _steps = 0;
};

struct BareStepper {
    virtual ~BareStepper() = default;
    virtual void Step() {}
};

struct BareWalker : BareStepper {
    void Step() override { position += kForward; }

    Vector3 position;
    int steps = 0;
};

void CountTimePerObject(benchmark::State& state) {
    using benchmark::Counter;
    // The count is multiplied by the iterations, divided by the time and then inverted, which
    // gives seconds per object and step: 2000 objects in a step of 1 ms show 0.5 microseconds.
    state.counters["per_object"] =
        Counter(state.range(0), Counter::kIsIterationInvariantRate | Counter::kInvert);
}

/// The floor that the scene is measured against: a virtual call and a resumed coroutine an object.
void BareStep(benchmark::State& state) {
    std::vector<std::unique_ptr<BareStepper>> walkers;
    std::vector<Routine> routines;
    for (int i = 0; i < state.range(0); ++i) {
        auto walker = std::make_unique<BareWalker>();
        // The routine keeps a pointer into the walker, which stays good when the vector grows
        // because only the unique_ptr moves.
        routines.push_back(CoCountSteps(&walker->steps));
        walkers.push_back(std::move(walker));
    }
    for (auto _ : state) {
        for (const auto& walker : walkers) walker->Step();
        for (Routine& routine : routines) routine.Step();
    }
    CountTimePerObject(state);
}
BENCHMARK(BareStep)->Arg(2000)->Arg(20000);

void SceneStep(benchmark::State& state) {
    Loop::Reset();
    for (int i = 0; i < state.range(0); ++i) Object::Create("Walker")->AddComponent<Walker>();
    // These frames run before the count begins, so what the first ones allocate stays out of it.
    for (int i = 0; i < 3; ++i) Loop::RunFrame(0.02);

    const std::int64_t before = AllocationCount();
    for (auto _ : state) Loop::RunFrame(0.02);
    const std::int64_t allocations = AllocationCount() - before;

    state.counters["allocations"] = static_cast<double>(allocations);
    CountTimePerObject(state);
    Loop::Reset();
}
BENCHMARK(SceneStep)->Arg(2000)->Arg(20000);

} // namespace
} // namespace halvek
