/*
 * Times the round trip of an object through a spawn pool. Enabling a shell restarts its tween and
 * starts a coroutine, which a second later spawns a burst and gives the shell back. The benchmark
 * builds the pools and the objects to copy, steps the loop until launches and landings balance,
 * and only then measures time and heap allocations.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/tween/tweens.h"
#include "framework/core/coroutine_util.h"
#include "framework/fx/particle_util.h"
#include "framework/fx/spawn_pool_util.h"

namespace halvek {
namespace {

/// Lives like an arcing bullet: a restarted tween, a wait, then an effect and the way back to the pool.
class BenchShell : public Component {
public:
    static inline Ref<ParticleSystem> burst;

private:
    void OnCreate() override {
        // Made once per object and kept after it completes, so that OnEnable can restart it on
        // each later spawn instead of building a new one.
        _arc = Tweens::Sequence({.autoKill = false, .pause = true, .timing = TweenTiming::FixedUpdate})
                   .Append(Tweens::To(Property(*this, _height), 10, 0.5f, {.ease = EaseType::OutCubic}))
                   .Append(Tweens::To(Property(*this, _height), 0, 0.5f, {.ease = EaseType::InCubic}));
    }

    void OnEnable() override {
        _arc.Restart();
        StartRoutine(CoFly());
    }

    Routine CoFly() {
        co_yield CoroutineUtil::WaitForSecondsOnFixedUpdate(1, {this, &Component::isActiveAndEnabled});
        ParticleUtil::Spawn(ParticleCategory::Bullet, burst, transform(), RenderLayer::Near, false, true);
        SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, transform());
    }

    Tween _arc;
    float _height = 0;
};

/// One step in which that many shells are fired and as many land, with fifty times as many in the air.
void PooledShells(benchmark::State& state) {
    const Ref<SpawnPool> pool = Object::Create("InGameObject")->AddComponent<SpawnPool>();
    Object::Create("Particle")->AddComponent<SpawnPool>();
    Object& shell = Object::Create("Shell", Scene::Shelf())->AddComponent<BenchShell>()->object();
    BenchShell::burst = Object::Create("Burst", Scene::Shelf())->AddComponent<ParticleSystem>();

    const auto step = [&] {
        for (int i = 0; i < state.range(0); ++i) pool->Spawn(shell);
        Loop::RunFrame(0.02);
    };
    // A shell flies for one second, or 50 steps of 0.02 s, so 500 steps are ten flights: by then
    // the pool is reusing shells that have landed.
    constexpr int kWarmUpSteps = 500;
    for (int i = 0; i < kWarmUpSteps; ++i) step();

    std::int64_t allocations = 0;
    for (auto _ : state) {
        const std::int64_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    // The sum over the whole run, not an average, so that even a rare allocation shows.
    state.counters["allocations"] = static_cast<double>(allocations);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Loop::Reset();
}
BENCHMARK(PooledShells)->Arg(2)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace halvek
