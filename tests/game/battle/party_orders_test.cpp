/*
 * Covers orders given to the party as a whole: gathering under a finger, sharing two touches,
 * centring for a hand-over, calling in pickups and showing effects. Each test gives its order
 * through the party controller, lets game time run while the members move or the routines finish,
 * and then reads their places, boxes, pickups or pooled effects. Places are rounded to the nearest
 * half, so that they can be compared exactly.
 */
#include "support/party_fixture.h"

#include "game/stage/pickups/buff_item_drop.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// What the party is told to do as a whole, with a warrior between an archer and a gunner.
class PartyOrdersTest : public PartyTest {
protected:
    // The two enlisted members come first and the fielded one last; by then the party must be up
    // and running with all three.
    void SetUp() override {
        PartyTest::SetUp();
        Enlist(kSirBrass, 1, 40);
        Enlist(kGunner, 2, 50);
        Field(kRecruit, -50);
        ASSERT_TRUE(party->isInitialized());
    }

    // Projects a point 6 above the ground onto the screen, since Press takes screen positions.
    static Vector2 TouchAt(float x) { return Vector2(Camera::Main()->WorldToScreenPoint({x, 6, 0})); }

    /// Each member's x and z, to the nearest half.
    std::vector<std::pair<float, float>> Places() const {
        std::vector<std::pair<float, float>> places;
        for (const auto& member : party->characterControllers()) {
            const Vector3 at = glm::round(member->transform().position() * 2.0f) / 2.0f;
            places.emplace_back(at.x, at.z);
        }
        return places;
    }

    // Lists active objects only, so a pickup that was collected and returned to its pool no longer
    // counts.
    static std::vector<Ref<ItemDrop>> Pickups() {
        return SpawnPoolUtil::GetActiveObjects<ItemDrop>(SpawnPoolUtil::kInGameObject);
    }
};

TEST_F(PartyOrdersTest, APressGathersEveryoneAndTheReleaseLinesThemUpWarriorFirst) {
    const GameCharacter& gunner = *party->GetCharacters().at(2);
    party->Press(true, TouchAt(0));
    party->Press(true, TouchAt(10));
    RunSeconds(1);
    // Counted after a second, when everyone has gathered. The gunner must not fire for as long as
    // the touch is held.
    const int shots = gunner.TotalShootCount;
    RunSeconds(2);
    EXPECT_THAT(Places(), testing::Each(Pair(10, 0)));
    EXPECT_EQ(gunner.TotalShootCount, shots);
    // The second press only moves the touch that is already down, so both make up one manual move.
    EXPECT_EQ(G::GameContext().ManualMoveCount, 1);

    party->Press(false, TouchAt(10));
    RunSeconds(2);
    // Two members stand 4.5 to either side of the touch at 10 and the third 5 behind it.
    EXPECT_THAT(Places(), ElementsAre(Pair(14.5f, 0), Pair(5.5f, 0), Pair(10, -5)));
    EXPECT_GT(gunner.TotalShootCount, shots);
}

TEST_F(PartyOrdersTest, TwoTouchesShareTheMembers) {
    party->Press(true, TouchAt(-20), TouchAt(30));
    RunSeconds(1);
    // Three members cannot be split evenly over two touches, so the first touch gets two.
    EXPECT_THAT(Places(), testing::UnorderedElementsAre(Pair(-20, 0), Pair(-20, 0), Pair(30, 0)));
}

TEST_F(PartyOrdersTest, AHandOverCentresTheMembersAndTakesTheirBoxesAway) {
    const auto boxes = [] {
        return CollisionManager::QueryByCircle(CollisionLayer::Player, 0, 0, 99, -1,
                                               CollisionPredicate::CharacterPredicate)
            .size();
    };
    party->StartRoutine(party->ProcessMoveCenter());
    // Runs alongside the centring. The boxes go after 0.6 seconds, so at 0.5 all six are still
    // found and at 0.7 none.
    party->StartRoutine(party->ProcessEnableCharacterCollision(false, 0.6f));
    RunSeconds(0.5);
    EXPECT_THAT(Places(), ElementsAre(Pair(-25, -2.5f), Pair(-15, -2.5f), Pair(-5, -2.5f)));
    EXPECT_EQ(boxes(), 6u);
    RunSeconds(0.2);
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PartyOrdersTest, HitsEarnAHealingPickupThatCanBeCalledIn) {
    // Pickups are taken from this pool, so it has to exist before one can drop.
    SpawnPoolUtil::CreatePrefabPool(SpawnPoolUtil::kInGameObject, "GameResource/GameObject/CoreHealDrop", 1);
    const int half = G::GameSettings().HealDropPointMax / 2;
    party->DropHealItemOnHit(half, {0, 0, 150});
    EXPECT_TRUE(Pickups().empty());
    // With the earlier hit this makes three halves: enough to pass the maximum once, even if
    // halving an odd number lost a point, but not twice. For a maximum of 5 the points add up to
    // 6.
    for (int i = 0; i < 2; ++i) party->DropHealItemOnHit(half, {0, 0, 150});
    ASSERT_EQ(Pickups().size(), 1u);

    party->StartRoutine(party->ProcessGatherItems());
    // The pickup is called only after the set delay, so the wait ends just beyond it.
    RunSeconds(G::GameSettings().EndlessTagGatherItemsDelay + 0.05);
    EXPECT_TRUE(Pickups().at(0)->HasTarget());
    EXPECT_TRUE(RunUntil([this] { return log.coreHeals.size() == 1; }, 5));
}

TEST_F(PartyOrdersTest, ACharacterPullsInABuffThatComesNear) {
    SpawnPoolUtil::CreatePrefabPool(SpawnPoolUtil::kInGameObject, "GameResource/GameObject/CoreHealDrop", 1);
    // It drifts down the middle, where nobody stands.
    team().GetLeader()->SetPosition({-20, 0, 0});
    BuffItemDrop::Spawn(*controller, "CoreHealDrop", {0, 0, 40}, 0.01f, false);
    EXPECT_TRUE(RunUntil([this] { return log.coreHeals.size() == 1; }, 20));
}

TEST_F(PartyOrdersTest, EffectsShowOnTheTankAndOnEachMemberAndThenGo) {
    for (const auto& character : party->GetCharacters()) party->ReleaseCharacter(character);
    // The counts below take in the whole particle pool, so effects of earlier shooting must have
    // ended first.
    RunSeconds(3);
    party->ShowCoreEffect("Brass_Slash");
    party->ShowCharacterEffect("Brass_Slash");
    // One effect for the tank and one for each of the three members.
    EXPECT_EQ(SpawnPoolUtil::GetPool("Particle").Spawned().size(), 4u);
    RunSeconds(3);
    EXPECT_TRUE(SpawnPoolUtil::GetPool("Particle").Spawned().empty());
}

} // namespace
} // namespace halvek
