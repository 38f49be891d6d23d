/*
 * Takes effects through the whole pool cycle: a template in memory fills the "Particle" pool,
 * SpawnSpark() spawns a clone for `host`, and the clone goes back when it has played out, when its
 * host is hidden, or through Despawn(). The same prefab serves the scaling, repeating and
 * preloading helpers, so most expected times and sizes derive from the template's numbers.
 */
#include "framework/fx/particle_util.h"

#include "framework/core/pool_mono_particle.h"
#include "framework/framework_types.h"
#include "framework/fx/comp_particle_scaler.h"
#include "framework/fx/game_resource_pool_loader.h"
#include "framework/fx/particle_scaler.h"
#include "framework/fx/spawn_pool_util.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

class ParticleUtilTest : public EngineTest {
protected:
    ParticleUtilTest() {
        RegisterFrameworkTypes();
        // Smoke decides the effect's life: delay 0.1 + duration 0.2 + the longer lifetime 0.2 =
        // 0.5 s, against 0.2 s for the root. Unused does not emit, so its lifetime of 9 must not
        // count.
        Resources::Put("templates/Effects/Spark.json", R"({
            "position": [0, 2, 0], "ParticleSystem": {"duration": 0.1, "startLifetime": 0.1, "burst": 1},
            "children": {
                "Smoke": {"position": [1, 0, 0], "ParticleSystem": {
                    "startDelay": 0.1, "duration": 0.2, "startLifetime": [0.1, 0.2], "startSize": 3}},
                "Unused": {"ParticleSystem": {"emissionEnabled": false, "startLifetime": 9}}}})");
        // `pool` is built by its member initializer, before this body runs, so it is there to
        // receive the prefabs.
        SpawnPoolUtil::CreatePrefabPoolInFolder("Particle", "Effects", 1);
        spark = ParticleUtil::FindPrefab("Spark");
    }
    // SpawnFlag is static and one test clears a bit in it; left that way, later tests in the same
    // process could not spawn Monster effects.
    ~ParticleUtilTest() override { ParticleUtil::SpawnFlag = 255; }

    Ref<ParticleSystem> SpawnSpark(bool autoDespawn) {
        return ParticleUtil::Spawn(ParticleCategory::Monster, "Spark", host->transform(), RenderLayer::Near,
                                   true, autoDespawn);
    }
    static ParticleSystem& SmokeOf(Ref<ParticleSystem> effect) {
        return *effect->object().Find("Smoke")->GetComponent<ParticleSystem>();
    }

    Ref<SpawnPool> pool = Build(R"({"SpawnPool": {}})", "Particle")->GetComponent<SpawnPool>();
    Ref<Object> host = Build(R"({"position": [10, 0, 0]})");
    Ref<ParticleSystem> spark;
};

TEST_F(ParticleUtilTest, AnEffectFollowsItsHostAndReturnsWhenPlayedOutOrHidden) {
    const Ref<ParticleSystem> effect = SpawnSpark(true);
    EXPECT_EQ(effect->transform().position(), Vector3(10, 2, 0));
    EXPECT_EQ(SmokeOf(effect).object().layer(), RenderLayer::Near);
    // Its life is the longest of its systems' delay, emission and particle lifetime, 0.5 s: it is still out
    // on the frame before that, and back on the frame that reaches it.
    RunSeconds(0.48);
    EXPECT_TRUE(pool->IsSpawned(effect->object()));
    RunFrames(1);
    EXPECT_FALSE(pool->IsSpawned(effect->object()));

    EXPECT_EQ(SpawnSpark(true), effect);
    // Hiding the host sends the effect back after two frames, long before its 0.5 s are over.
    host->SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(pool->IsSpawned(effect->object()));

    ParticleUtil::SpawnFlag &= ~static_cast<int>(ParticleCategory::Monster);
    EXPECT_FALSE(SpawnSpark(true));
}

TEST_F(ParticleUtilTest, AnEffectDestroyedWhileItWaitsEndsItsWaitQuietly) {
    const Ref<ParticleSystem> effect = SpawnSpark(true);
    RunFrames(1);
    effect->object().Destroy();
    // The wait looks at the destroyed clone's handle on the next frames, and must not reach through it.
    RunSeconds(1);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(SpawnSpark(true));
}

TEST_F(ParticleUtilTest, AnEffectOnATurnedHostFacesTheWayItsHostDoes) {
    host->transform().SetEulerAngles({0, 90, 0});
    const Ref<ParticleSystem> effect = SpawnSpark(false);
    EXPECT_TRUE(NearlyEqual(effect->transform().forward(), host->transform().forward()));
    EXPECT_EQ(effect->transform().position(), Vector3(10, 2, 0));
}

TEST_F(ParticleUtilTest, SelfDespawnSparesTheNextTripOfTheSameClone) {
    // This trip starts a wait that is still pending when the clone is despawned by hand and
    // spawned again without self-despawn. The clone is the same, so the wait has to tell the trips
    // apart.
    const Ref<ParticleSystem> effect = SpawnSpark(true);
    host->transform().SetLocalScale(Vector3(2));
    ParticleUtil::Despawn(effect);
    EXPECT_EQ(effect->object().parent(), &pool->object());
    EXPECT_EQ(SpawnSpark(false), effect);
    // The first trip's wait sees the clone hidden, but it is the second trip's.
    host->SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(pool->IsSpawned(effect->object()));
    host->SetActive(true);
    RunSeconds(1);
    EXPECT_THAT(SpawnPoolUtil::GetActiveObjects<ParticleSystem>("Particle"), testing::ElementsAre(effect));
    // The host was doubled before the second trip, yet the clone keeps a world scale of 1.
    EXPECT_EQ(effect->transform().worldScale(), Vector3(1));
}

TEST_F(ParticleUtilTest, ARepeatedEffectSpawnsEachPeriodAndIsCutShortAtTheEnd) {
    std::vector<Ref<ParticleSystem>> spawned;
    // The lambda returns a copy of the handle, so growth of the vector does not affect what the
    // routine receives.
    const auto spawnOne = [&] { return spawned.emplace_back(SpawnSpark(false)); };
    pool->StartRoutine(ParticleUtil::ProcessEveryEmitDuration(spark, 0.0f, spawnOne));
    pool->StartRoutine(ParticleUtil::ProcessEveryEmitDuration(spark, 0.5f, spawnOne));
    // One frame short of the second routine's 0.5 s, when its last effect still emits; two frames
    // later the routine is over and has stopped that effect.
    RunSeconds(0.48);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_TRUE(SmokeOf(spawned.back()).isEmitting());
    RunFrames(2);
    EXPECT_FALSE(SmokeOf(spawned.back()).isEmitting());
}

TEST_F(ParticleUtilTest, ScalesReplaceOneAnother) {
    const Ref<ParticleSystem> effect = SpawnSpark(false);
    ParticleUtil::SetSizeScale(effect, "Spark", 5);
    ParticleUtil::SetSizeScale(effect, "Unknown", 7);
    ParticleUtil::SetSizeScale(effect, spark, 2);
    // Each scale starts from the prefab's size of 3, so the result is 3 * 2 = 6 and not 30. The
    // unknown name changes nothing.
    EXPECT_EQ(SmokeOf(effect).startSize, FloatRange(6));

    const Ref<CompParticleScaler> scaler = effect->object().AddComponent<CompParticleScaler>();
    scaler->fScale = 2;
    RunFrames();
    scaler->fScale = 4;
    scaler->ApplyScale();
    // The scaler works from the size it found, 6 * 4 = 24, not from the 12 of its first pass. It
    // moves the child from 1 to 4 but leaves the root where it was.
    EXPECT_EQ(SmokeOf(effect).startSize, FloatRange(24));
    EXPECT_EQ(SmokeOf(effect).transform().localPosition(), Vector3(4, 0, 0));
    EXPECT_EQ(effect->transform().localPosition(), Vector3(0, 2, 0));
}

TEST_F(ParticleUtilTest, PreloadsMultiplyDownATreeAddUpAndNeverResize) {
    const Ref<Object> shell = Object::Create("Shell", Scene::Shelf());
    const Ref<Object> shard = Object::Create("Shard", Scene::Shelf());
    GameResourceEntry tree{"Particle", "Shell", shell, 2};
    tree.AddChild({"Particle", "Missing", {}, 3, {{"Particle", "Shard", shard, 4}}});
    GameResourcePoolLoader loader;
    loader.AddResourceEntries(
        {tree, {"Particle", "Shard", shell, 5}, {"Particle", "Spark", spark->object(), 9}});
    loader.LoadResourcePool();
    EXPECT_EQ(pool->WaitingCount("Shell"), 2);
    // Counts multiply down the tree, 2 * 3 * 4 = 24, even through the entry without an object, and
    // the separate entry adds 5. Spark was already pooled with one clone, so its 9 is ignored.
    EXPECT_EQ(pool->WaitingCount("Shard"), 29);
    EXPECT_EQ(pool->WaitingCount("Spark"), 1);
}

TEST_F(ParticleUtilTest, AnEffectFromTheOwnPoolReturnsWhenItsParticlesHaveDied) {
    struct EffectPool : GameObjectPool<PoolMonoParticle> {};
    // The host stays hidden while the pool is added, so that the pool has its prefab from
    // Initialize() before it is enabled.
    host->SetActive(false);
    const Ref<EffectPool> effects = host->AddComponent<EffectPool>();
    effects->Initialize(spark->object().AddComponent<PoolMonoParticle>());
    host->SetActive(true);
    effects->PopInstance();
    RunSeconds(0.1);
    EXPECT_EQ(effects->activeCount(), 1);
    RunSeconds(0.6);
    EXPECT_EQ(effects->activeCount(), 0);
}

TEST_F(ParticleUtilTest, ScalingByTransformEnlargesEachSystemOnceAndMovesNone) {
    const Ref<ParticleSystem> effect = SpawnSpark(false);
    ParticleSystem& smoke = SmokeOf(effect);
    smoke.gravityModifier = 1;
    ParticleScaler::ScaleByTransform(*effect, 2);
    // With false only the root is scaled: it reaches 2 * 3 = 6, while the smoke keeps the 2 of the
    // first call.
    ParticleScaler::ScaleByTransform(*effect, 3, false);
    EXPECT_EQ(effect->transform().localScale(), Vector3(6));
    EXPECT_EQ(smoke.transform().localScale(), Vector3(2));
    EXPECT_EQ(smoke.transform().localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(smoke.gravityModifier, 2);
    // Otherwise the smoke would take its parent's factor as well.
    EXPECT_EQ(smoke.scalingMode, ParticleScalingMode::Local);
}

} // namespace
} // namespace halvek
