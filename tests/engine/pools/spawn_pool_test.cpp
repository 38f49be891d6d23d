/*
 * Drives a SpawnPool through spawning, despawning and reuse, and reads the outcome from a probe
 * component that logs its callbacks in order. The fixture builds one pool and one inactive
 * template; the tests spawn clones of it directly or from handlers that the probe calls in the
 * middle of a notification. Those handlers are static, so one handler reacts to whichever clone is
 * being notified, and the fixture clears them when it is destroyed.
 */
#include "engine/pools/spawn_pool.h"

#include <deque>

#include "engine/pools/pool_listener.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

struct PoolProbe : Component, PoolListener {
    // The first test relies on body being described: a clone's body must refer to the clone's own
    // child, not the template's.
    static void Describe(Fields<PoolProbe>& fields) { HALVEK_FIELDS(fields, body); }

    void OnCreate() override { log += "create "; }
    void OnEnable() override { log += "enable "; }
    void OnDisable() override { log += "disable "; }
    void OnSpawned() override {
        log += "spawned ";
        spawnedAt = transform().position();
        whenSpawned(*this);
    }
    void OnDespawned() override {
        log += "despawned ";
        whenDespawned(*this);
    }

    // A coroutine stops only at a yield, so the line after Despawn still runs. The routine of a
    // despawned clone is not resumed, so "left " is logged and "ran on " is not.
    Routine CoLeave(Ref<SpawnPool> pool) {
        co_yield NextFixedStep;
        pool->Despawn(object());
        log += "left ";
        co_yield NextFixedStep;
        log += "ran on ";
    }

    static inline Handler<void(PoolProbe&)> whenSpawned, whenDespawned;
    Ref<Object> body;
    Vector3 spawnedAt;
    std::string log;
};

class SpawnPoolTest : public EngineTest {
protected:
    SpawnPoolTest() {
        prefab->SetActive(false);
        prefab->AddComponent<PoolProbe>()->body = Object::Create("Body", prefab);
    }
    // The handlers outlive a test and can hold references to its locals, so one left behind would
    // reach dead objects from the next test's probes.
    ~SpawnPoolTest() override { PoolProbe::whenSpawned = PoolProbe::whenDespawned = {}; }

    Ref<PoolProbe> SpawnProbe(const Vector3& at = {}) {
        return pool->Spawn(*prefab, at)->GetComponent<PoolProbe>();
    }

    // The pool stands at x = 5, yet a clone asked for at (1, 2, 3) must read back exactly that
    // position.
    Ref<SpawnPool> pool =
        Build(R"({"SpawnPool": {}, "position": [5, 0, 0]})", "Things")->GetComponent<SpawnPool>();
    Ref<Object> prefab = Object::Create("Thing");
};

TEST_F(SpawnPoolTest, ClonesAnInactiveTemplateBuiltAtRunTimeAndReusesTheClone) {
    EXPECT_TRUE(pool->CreatePrefabPool(*prefab, 1));
    EXPECT_FALSE(pool->CreatePrefabPool(*prefab, 9));
    const Ref<PoolProbe> probe = SpawnProbe({1, 2, 3});
    EXPECT_EQ(probe->body, probe->object().Find("Body"));
    EXPECT_EQ(probe->spawnedAt, Vector3(1, 2, 3));
    EXPECT_EQ(pool->PrefabOf(probe->object()), prefab);
    // The serial names one trip out of the pool, not the clone. Its slot keeps its address between
    // trips, reading 0 while the clone waits and a new number once it is out again.
    const auto firstTrip = pool->SpawnSerial(probe->object());
    const std::uint64_t* slot = pool->SpawnSerialSlot(probe->object());
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, firstTrip);
    EXPECT_EQ(pool->SpawnSerialSlot(*prefab), nullptr);

    EXPECT_TRUE(pool->Despawn(probe->object()));
    EXPECT_EQ(*slot, 0u);
    EXPECT_FALSE(pool->Despawn(probe->object()));
    EXPECT_FALSE(pool->Despawn(*prefab));
    EXPECT_EQ(pool->WaitingCount("Thing"), 1);
    EXPECT_EQ(pool->Spawn("Thing"), &probe->object());
    EXPECT_NE(pool->SpawnSerial(probe->object()), firstTrip);
    EXPECT_EQ(*slot, pool->SpawnSerial(probe->object()));
    // "create" appears once for two trips. The spawned callback follows enabling, and the
    // despawned one comes before disabling, while the clone is still active.
    EXPECT_EQ(probe->log, "create enable spawned despawned disable enable spawned ");
    EXPECT_FALSE(pool->Spawn("Unknown"));
}

TEST_F(SpawnPoolTest, ASpawnInsideTheDespawnNotificationGetsAnotherClone) {
    const Ref<PoolProbe> parent = SpawnProbe();
    Ref<PoolProbe> fragment;
    // The inner Despawn must be ignored, or it would call this handler again without end. The
    // clone being put away is not yet waiting, so the spawn after it has to find another.
    PoolProbe::whenDespawned = [&](PoolProbe& self) {
        pool->Despawn(self.object());
        fragment = SpawnProbe();
    };
    pool->Despawn(parent->object());
    EXPECT_NE(fragment, parent);
    EXPECT_TRUE(fragment->object().activeInHierarchy());
    EXPECT_THAT(pool->Spawned(), testing::ElementsAre(&fragment->object()));
    EXPECT_EQ(pool->WaitingCount("Thing"), 1);
}

TEST_F(SpawnPoolTest, ACloneMayDespawnItselfInItsRoutineOrItsSpawnNotification) {
    const Ref<PoolProbe> probe = SpawnProbe();
    probe->StartRoutine(probe->CoLeave(pool));
    RunFrames(3);
    EXPECT_EQ(probe->log, "create enable spawned despawned disable left ");

    // The second probe comes after the first on the same object. The first one's handler despawns
    // the clone before the second is told of the spawn, so the second logs "despawned" with no
    // "spawned" before it.
    const Ref<PoolProbe> second = probe->object().AddComponent<PoolProbe>();
    PoolProbe::whenSpawned = [&](PoolProbe& self) { pool->Despawn(self.object()); };
    SpawnProbe();
    EXPECT_FALSE(probe->object().activeSelf());
    EXPECT_EQ(second->log, "create enable despawned disable ");
    EXPECT_EQ(pool->WaitingCount("Thing"), 1);
}

TEST_F(SpawnPoolTest, AThrowingListenerLeavesThePoolInOrder) {
    PoolProbe::whenSpawned =
        PoolProbe::whenDespawned = [](PoolProbe&) { throw std::runtime_error("listener"); };
    const Ref<PoolProbe> probe = SpawnProbe();
    pool->Despawn(probe->object());
    // Getting the same clone back shows that the despawn finished despite the throw. The three
    // errors come from the first spawn, the despawn and this spawn.
    EXPECT_EQ(SpawnProbe(), probe);
    EXPECT_EQ(Errors::Count(), 3);
    Errors::Take();
}

TEST_F(SpawnPoolTest, ClonesLeftUnderOtherObjectsComeBackOrAreForgottenWithThem) {
    const Ref<Object> host = Object::Create("Host");
    const std::array probes{SpawnProbe(), SpawnProbe(), SpawnProbe(), SpawnProbe()};
    for (const auto& probe : probes) probe->object().SetParent(host);
    pool->Despawn(probes[0]->object());
    pool->Despawn(probes[1]->object());
    // Of the two waiting clones the one returned first goes out first, and it is back under the
    // pool although it was despawned under the host.
    EXPECT_EQ(SpawnProbe(), probes[0]);
    EXPECT_EQ(probes[0]->object().parent(), &pool->object());

    host->Destroy();
    RunFrames();
    const Ref<PoolProbe> fresh = SpawnProbe();
    // Clones 2 and 3 were still out when the host was destroyed, so they must drop from the list
    // without a Despawn.
    EXPECT_THAT(pool->Spawned(), testing::ElementsAre(&probes[0]->object(), &fresh->object()));
}

TEST_F(SpawnPoolTest, TheRecordOfClonesDoesNotGrowWithTheClonesDestroyed) {
    // Other objects take the places of the destroyed clones, so that no new clone has an old one's address.
    const Ref<Object> others = Object::Create("Others");
    // 50 rounds of 20 make 1000 clones, none of them handed back, while the record may hold at
    // most 200.
    for (int round = 0; round < 50; ++round) {
        const Ref<Object> host = Object::Create("Host");
        for (int i = 0; i < 20; ++i) SpawnProbe()->object().SetParent(host);
        host->Destroy();
        RunFrames();
        for (int i = 0; i < 60; ++i) Object::Create("Other", others);
    }
    EXPECT_THAT(pool->Spawned(), testing::IsEmpty());
    EXPECT_LE(pool->RecordedClones(), 200);
}

TEST_F(SpawnPoolTest, ClonesReturnedOutOfOrderLeaveTheRestOldestFirst) {
    // Enough trips that the list of them is swept of returned clones more than once, and the oldest leave
    // its front between sweeps.
    std::deque<Ref<Object>> out;
    for (int round = 0; round < 4; ++round) {
        std::vector<Ref<Object>> fresh;
        for (int i = 0; i < 60; ++i) fresh.push_back(SpawnProbe()->object());
        // Returning runs from newest to oldest and skips every third clone, so 40 of 60 go back
        // and gaps are left throughout the list.
        for (int i = 59; i >= 0; --i) {
            if (i % 3 != 0) {
                EXPECT_TRUE(pool->Despawn(*fresh[i]));
            }
        }
        for (int i = 0; i < 60; i += 3) out.push_back(fresh[i]);
        EXPECT_TRUE(pool->Despawn(*out.front()));
        out.pop_front();
    }
    // Each round keeps 20 and gives up the oldest, leaving 76 after four. Returned clones go out
    // again in later rounds, so the order is that of the trips, not of the clones' creation.
    EXPECT_THAT(pool->Spawned(), testing::ElementsAreArray(out));
    for (const Ref<Object>& clone : out) EXPECT_TRUE(pool->Despawn(*clone));
    EXPECT_THAT(pool->Spawned(), testing::IsEmpty());
}

TEST_F(SpawnPoolTest, TheFirstPoolOfANameWins) {
    // The fixture's pool sets no poolName and is found by the name passed to Build, which this
    // later pool also claims.
    Build(R"({"SpawnPool": {"poolName": "Things"}})");
    EXPECT_EQ(SpawnPool::Find("Things"), pool);
    EXPECT_FALSE(SpawnPool::Find("Other"));
}

} // namespace
} // namespace halvek
