/*
 * Checks services that a battle shares: drawing order, news to listeners, despawning, monster
 * overrides, the asset cache, timed conditions and the filters that skills use on collision
 * queries. Most tests act through the fixture's controller and then let game time run, because
 * delayed despawns, loading routines and conditions finish over later frames. They look mainly at
 * what is left behind afterwards: an object reused from a pool, an asset still cached, a value
 * that outlives its time.
 */
#include "support/party_fixture.h"

#include "engine/render/scene_painter.h"
#include "game/battle/cache_object.h"
#include "game/data/tables/stage.h"
#include "support/event_log.h"

namespace halvek {
namespace {

using testing::ElementsAre;

class GameControllerTest : public PartyTest {};

/// Notes its x when it is drawn.
struct PaintMarker : Renderer {
    void Draw(DrawList&) override { painted->push_back(transform().position().x); }
    // Not owned. It must be set before the first paint, since Draw writes through it.
    std::vector<float>* painted = nullptr;
};

TEST_F(GameControllerTest, AFigureFarToTheSideStillCoversOneThatStandsDeeper) {
    std::vector<float> painted;
    for (const Vector3& at : {Vector3(60, 0, 0), Vector3(0, 0, 2)}) {
        const Ref<PaintMarker> marker = Spawn<PaintMarker>();
        marker->painted = &painted;
        marker->transform().SetPosition(at);
    }
    ScenePainter().Paint();
    // Depth alone decides: the figure at z = 2 is painted first and then covered. Going by
    // straight-line distance could take the one at x = 60 for the farther.
    EXPECT_THAT(painted, ElementsAre(0, 60));
}

TEST_F(GameControllerTest, AListenerAddedDuringTheNewsHearsItAndARemovedOneDoesNot) {
    struct Recruiter : GameControlListener {
        void OnTankStatActivated(TankStatType) override {
            // Adds itself only on the first call; without the check each call would add another
            // entry to the news still being given out.
            if (++heard == 1) GameController::instance()->AddListener(this);
        }
        int heard = 0;
    } listener;
    controller->AddListener(listener);
    controller->OnTankStatUsed({});
    EXPECT_EQ(listener.heard, 2);
    // The listener is now registered twice and one removal takes away one entry, so the next news
    // raises the count by one, from 2 to 3.
    controller->RemoveListener(listener);
    controller->OnTankStatUsed({});
    EXPECT_EQ(listener.heard, 3);
}

TEST_F(GameControllerTest, ARequestIsRefusedAloudOnlyBetweenStages) {
    const EventLog refusals(GameController::onCheckResultState);
    EXPECT_FALSE(GameController::CheckResultState(true));
    controller->CheckAndSetResultState();
    EXPECT_TRUE(GameController::CheckResultState(false));
    EXPECT_TRUE(GameController::CheckResultState(true));
    // Of the three checks only the first fails, before the result state is set, and the single
    // refusal matches it.
    EXPECT_EQ(refusals.count(), 1);
}

TEST_F(GameControllerTest, ADelayedDespawnThatWasHurriedDoesNotComeAgain) {
    CacheObject cache;
    cache.m_prefab = Build("{}", "Label");
    cache.CreateSpawnPool(SpawnPoolUtil::kInGamePrefab);
    const Ref<Object> label = cache.GetInstance();
    controller->DespawnObject(SpawnPoolUtil::kInGamePrefab, label->transform(), 1);
    // Returns the label to its pool at once, with a second of delay still to go.
    controller->ClearDespawningObject();
    // The pool hands the same object out again. A leftover despawn would now hit its new user, so
    // the wait of 2 seconds runs well past the old delay.
    ASSERT_EQ(cache.GetInstance(), label);
    RunSeconds(2);
    EXPECT_TRUE(label->activeSelf());
}

TEST_F(GameControllerTest, OnlyAHordeStageTurnsMonstersIntoTheDaysElement) {
    constexpr int kHordeStage = 208001;
    GameContext& context = G::GameContext();
    EXPECT_EQ(context.GetOverrideCid(30000141), 30000141);
    context.SetStageId(kHordeStage);
    // A negative id is ignored and the horde stage stays set.
    context.SetStageId(-1);
    EXPECT_EQ(context.StageId(), kHordeStage);
    // The override swaps the element digit within the id, here 141 for 121, and with the next
    // day's index 121 for 131.
    EXPECT_EQ(context.GetOverrideCid(30000141), 30000121);
    context.DailyElementIndex = 1;
    EXPECT_EQ(context.GetOverrideCid(30000121), 30000131);
}

TEST_F(GameControllerTest, AnAssetThatWasLoadedLatelyIsThereAtOnce) {
    auto first = ResourceManager::RequestCharacterIcon(kScout);
    EXPECT_FALSE(first.Result);
    controller->StartRoutine(first.CoLoad());
    ASSERT_TRUE(RunUntil([&] { return first.Result != nullptr; }, 1));
    G::ResourceManager().ClearCache();
    // No routine runs for this second request: its result is already filled in, even though the
    // cache was cleared in between.
    EXPECT_EQ(ResourceManager::RequestCharacterIcon(kScout).Result, first.Result);
    EXPECT_EQ(ResourceManager::GetCharacterIcon(kScout), first.Result);

    auto model = ResourceManager::RequestSpineModel(Format(ResourceManager::pathCharacterBackModel, kScout));
    // Loads without a frame passing. The model requested by path and the one fetched by character
    // id must be the same object.
    ASSERT_TRUE(model.LoadNow());
    EXPECT_EQ(ResourceManager::RequestSpineModel(model.Id).Result,
              G::ResourceManager().GetCharacterBackModel(kScout));
    EXPECT_FALSE(G::ResourceManager().GetCharacterBackModel(1));
}

TEST_F(GameControllerTest, AFrontModelRequestKeepsTheModelItWasHandedAndCachesIt) {
    constexpr int kNoSuchCharacter = 1;
    const auto handed = G::ResourceManager().GetCharacterBackModel(kScout);
    ASSERT_TRUE(handed);
    // No model can be loaded for this id, so a result that is still there afterwards is the one
    // handed in, now also cached under the id.
    ResourceManager::ModelRequest request(kNoSuchCharacter, handed);
    controller->StartRoutine(G::ResourceManager().ProcessLoadCharacterFrontModel(request));
    RunFrames(2);
    EXPECT_EQ(request.Result, handed);
    EXPECT_EQ(G::ResourceManager().GetCharacterFrontModel(kNoSuchCharacter), handed);
}

TEST_F(GameControllerTest, AConditionKeepsTheLongerTimeAndItsValueOutlastsIt) {
    ConditionItem<CharacterCondition> haste;
    haste.Set(2, 1);
    // About a second is left, more than 0.1, so the call changes nothing.
    haste.SetIfLongerThan(0.1f);
    RunSeconds(0.5);
    EXPECT_EQ(haste.GetValueOrDefault(1), 2);
    RunSeconds(0.6);
    EXPECT_EQ(haste.GetValueOrDefault(1), 1);
    haste.SetForceActive(true);
    // The value 2 was kept after the time ran out, so forcing the condition active brings it back
    // without a new Set.
    EXPECT_EQ(haste.GetValueOrDefault(1), 2);
    haste.Clear();
    EXPECT_FALSE(haste.Active());
}

// Three targets stand in the circle: a dummy, a plain monster and an immune one. The first filter
// drops the dummy, the second also the immune monster, and the third drops the immune monster but
// keeps the dummy.
TEST_F(GameControllerTest, SkillsPassOverAnImmuneMonsterButNotOverOtherTargets) {
    using namespace CollisionPredicate;
    SpawnDummy({0, 0, 100});
    Release(kBlob, {0, 0, 100});
    Release(kBlob, {9, 0, 100})->GetCondition(MonsterCondition::SkillImmune).Set(9);
    const auto count = [](const CollisionCondition& condition) {
        return CollisionManager::QueryByCircle(CollisionLayer::Enemy, 0, 100, 50, -1, condition).size();
    };
    RunFrames();
    EXPECT_EQ(count(MonsterPredicate), 2u);
    EXPECT_EQ(count(MonsterWithSkillImmuneCheckPredicate), 1u);
    EXPECT_EQ(count(TargetableWithSkillImmuneCheckPredicate), 2u);
}

} // namespace
} // namespace halvek
