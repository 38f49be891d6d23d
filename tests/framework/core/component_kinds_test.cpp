/*
 * Pins down which instance holds the shared place of each component kind: singletons made on
 * demand, scene-owned statics, behaviours registered by key, and pooled objects. Small subclasses
 * with counters or empty overrides make the base classes' steps visible. Destruction takes effect
 * with a frame, so the tests run one before they look at the place or the counts again.
 */
#include "framework/core/mono_manager.h"
#include "framework/core/pool_mono_behaviour.h"
#include "framework/core/static_mono_behaviour.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

using ComponentKindsTest = EngineTest;

struct Bank : MonoManager<Bank> {
    void OnAwake() override {
        MonoManager::OnAwake();
        ++awakenings;
    }
    void OnLogOut() override { ++logOuts; }

    int awakenings = 0;
    int logOuts = 0;
};

// The empty overrides replace the base's steps. Spawning therefore does not record the instance,
// Instance() has to look for it, and destroying it leaves no mark that would keep Instance() from
// making another.
struct LateBank : MonoSingleton<LateBank> {
    void OnCreate() override {}
    void OnDestroy() override {}
};

struct Stagehand : StaticMonoBehaviour<Stagehand> {};
struct Understudy : Stagehand {};

struct Token : PoolMonoBehaviour<Token> {};
struct TokenPool : GameObjectPool<Token> {};

TEST_F(ComponentKindsTest, ASingletonIsMadeOnDemandOustsDuplicatesAndStaysGoneOnceDestroyed) {
    EXPECT_FALSE(Bank::IsInstantiated());
    const Ref<Bank> bank = Bank::Instance();
    const Ref<Bank> duplicate = Spawn<Bank>();
    // The duplicate is turned away before its OnAwake(), and its object is gone a frame later.
    EXPECT_EQ(duplicate->awakenings, 0);
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Bank::Instance(), bank);
    Bank::LogOut();
    EXPECT_EQ(std::pair(bank->awakenings, bank->logOuts), std::pair(1, 1));

    bank->object().Destroy();
    RunFrames();
    EXPECT_FALSE(Bank::Instance());
}

TEST_F(ComponentKindsTest, ASingletonsOwnStepsReplaceThoseOfItsBase) {
    const Ref<LateBank> placed = Spawn<LateBank>();
    EXPECT_FALSE(LateBank::IsInstantiated());
    EXPECT_EQ(LateBank::Instance(), placed);
    placed->object().Destroy();
    RunFrames();
    EXPECT_TRUE(LateBank::Instance());
}

TEST_F(ComponentKindsTest, ASecondSceneOwnedInstanceNeverTakesOver) {
    const Ref<Stagehand> first = Spawn<Stagehand>();
    const Ref<Understudy> second = Spawn<Understudy>();
    EXPECT_EQ(Stagehand::instance(), first);
    // Stagehand and its subclass share one place, and the instance in it is a plain Stagehand, not
    // an Understudy.
    EXPECT_FALSE(Stagehand::GetInstance<Understudy>());
    first->object().Destroy();
    RunFrames();
    EXPECT_TRUE(second);
    EXPECT_FALSE(Stagehand::instance());
}

class OwnPoolTest : public EngineTest {
protected:
    // `registered` is pasted into the JSON without quotes, so it must read true or false.
    static Ref<TokenPool> MakePool(std::string registered = "true") {
        Types::Register<Token, TokenPool>();
        return Build(
                   R"({"TokenPool": {"m_szPoolName": "Tokens", "m_iPoolSize": 3, "m_prefabObject": "Original",
                                       "isRegistered": )" +
                   registered + R"(},
                         "children": {"Original": {"Token": {}}}})")
            ->GetComponent<TokenPool>();
    }
};

TEST_F(OwnPoolTest, TheFirstToRegisterAKeyKeepsIt) {
    // This pool is not registered, so it leaves the key free for the second. Destroying the third,
    // which came too late, must not clear the holder's entry.
    MakePool("false");
    const Ref<TokenPool> first = MakePool();
    MakePool()->object().Destroy();
    RunFrames();
    EXPECT_EQ(RegisteredMonoBehaviour::GetCachedBehaviour<TokenPool>("Tokens"), first);
    EXPECT_FALSE(RegisteredMonoBehaviour::GetCachedBehaviour<Token>("Tokens"));
}

TEST_F(OwnPoolTest, GrowsHandsOutTheLastReturnedAndForgetsTheDestroyed) {
    const Ref<TokenPool> pool = MakePool();
    const auto counts = [&] { return std::pair(pool->activeCount(), pool->inactiveCount()); };
    RunFrames();
    EXPECT_EQ(counts(), std::pair(0, 3));
    const std::array tokens{pool->PopInstance(), pool->PopInstance(), pool->PopInstance(),
                            pool->PopInstance()};
    tokens[0]->BackToPool();
    tokens[0]->BackToPool();
    tokens[1]->DelInstance();
    tokens[1]->BackToPool();
    // Four pops from a pool of three made a fourth token. Token 0, returned twice, counts once;
    // token 1, returned after DelInstance(), still counts as active along with 2 and 3.
    EXPECT_EQ(counts(), std::pair(3, 1));

    tokens[0]->object().Destroy();
    tokens[2]->object().Destroy();
    RunFrames();
    // Token 0 is dropped from the waiting ones and token 2 from the active ones, so 1 and 3
    // remain.
    EXPECT_EQ(counts(), std::pair(2, 0));
    pool->PushAllInstances();
    EXPECT_FALSE(tokens[3]->object().activeSelf());
    EXPECT_EQ(pool->PopInstance(), tokens[3]);
}

} // namespace
} // namespace halvek
