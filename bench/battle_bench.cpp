/*
 * Times a battle's frames and its collision queries on a field of 200 targets. The frame benchmark
 * refills the bullets before each frame, so that its iterations start from the same load. The
 * query benchmark fires none and also reports allocations per query.
 */
#include <benchmark/benchmark.h>

#include "bench/allocation_counter.h"
#include "game/battle/bullet/bullet_base.h"
#include "support/battle_fixture.h"

namespace halvek {
namespace {

constexpr int kBullets = 500;
constexpr int kTargets = 200;

/// 200 targets all over the field, which shrug their hits off.
class CrowdedField : public BattleTest {
public:
    CrowdedField() {
        // No test runner calls SetUp here, so the constructor must, before it spawns anything.
        SetUp();
        for (int i = 0; i < kTargets; ++i) {
            SpawnDummy({Random::Range(-70.0f, 70.0f), 0, Random::Range(20.0f, 200.0f)})
                ->targetable->OnHitEvent.DeleteAll();
        }
        // Piercing, so that the bullets are among the targets and not before them.
        Resources::Put(
            "templates/Round.json",
            R"({"base": "Battle/Bullet", "StraightBulletMoveType": {"Range": 200}, "PenetrationBulletHitType": {"m_iPenetrationCount": 99}})");
    }

    // Counts the live bullets again on each pass and so fires just what is missing: 20 when 480
    // are left, none at 500.
    void TopUpBullets() {
        const BulletProperty shot({}, CollisionLayer::Player, {CollisionLayer::Enemy});
        while (std::ssize(waves().GetSpawnedBullets()) < kBullets) {
            const Vector3 from(Random::Range(-55.0f, 55.0f), 0, Random::Range(0.0f, 40.0f));
            BulletBase::Spawn(controller, Templates::Load("Round"), from,
                              Euler(0, Random::Range(-15.0f, 15.0f), 0), shot, 1, 0);
        }
    }

    using BattleTest::RunFrames;

private:
    // GoogleTest leaves this pure virtual, so without a body the fixture could not be created
    // outside a test.
    void TestBody() override {}
};

/// A whole frame of one fixed step, with the bullets that end in it replaced.
void BulletsAmongTargets(benchmark::State& state) {
    CrowdedField field;
    for (auto _ : state) {
        field.TopUpBullets();
        field.RunFrames();
    }
}
BENCHMARK(BulletsAmongTargets)->Unit(benchmark::kMillisecond);

void GridQuery(benchmark::State& state) {
    const CrowdedField field;
    // Read after the field is built, so that its spawning stays out of the figure.
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CollisionManager::QueryByCircle(CollisionLayer::Enemy, 0, 100, 20,
                                                                 CollisionManager::kAll,
                                                                 CollisionPredicate::TargetablePredicate));
    }
    // The total is divided by the iterations: 3,000 allocations in 1,000 queries show as 3.
    state.counters["allocations"] =
        benchmark::Counter(AllocationCount() - before, benchmark::Counter::kAvgIterations);
}
BENCHMARK(GridQuery);

} // namespace
} // namespace halvek
