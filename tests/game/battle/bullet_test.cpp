/*
 * Fires bullets built from small JSON templates and checks whom they strike, where they fly and
 * whether they return to the pool. A test usually calls Define to put a template among the
 * resources, adjusts the shared shot property, calls Fire, and then steps time with RunFrames or
 * RunSeconds. Damage is read from dummies, headings from the waves' list of bullets, and leaks
 * from OutOfPool. The last three tests draw a BulletSprite instead and compare the vertices it
 * adds. Speeds and distances are chosen so that a flight of 100 units takes one second, at 0.02
 * seconds a frame.
 */
#include "support/battle_fixture.h"

#include "engine/render/draw_list.h"
#include "game/battle/bullet/bullet_base.h"
#include "game/battle/bullet/bullet_sprite.h"
#include "support/draw_list_room.h"

namespace halvek {
namespace {

using testing::ElementsAre;

class BulletTest : public BattleTest {
protected:
    /// A template with these components beside a `BulletBase` of speed 100 and size 2.
    static Ref<Object> Define(const std::string& name, const std::string& components) {
        // The components land between a comma and the closing brace, so the string must not be
        // empty or end in a comma. The constants straight and aim do end in one and need another
        // component after them.
        Resources::Put("templates/" + name + ".json",
                       R"({"BulletBase": {"Speed": 100, "CollisionSize": [2, 2]}, )" + components + "}");
        return Templates::Load(name);
    }

    // Copies whatever shot holds at this moment, so a test sets its fields before firing. The 10
    // is the damage the tests expect from a full hit, and a yaw of 0 flies along +z.
    Ref<BulletBase> Fire(Ref<Object> prefab, Vector3 from = {}, float yaw = 0) {
        return BulletBase::Spawn(controller, prefab, from, Euler(0, yaw, 0), shot, 10, 1000);
    }

    std::vector<int> Headings() const {
        std::vector<int> headings;
        // DeltaAngle makes the angle signed, so 300 degrees reads as -60. The order is that of the
        // waves' list, which the ElementsAre checks rely on.
        for (const auto& bullet : waves().GetSpawnedBullets())
            headings.push_back(RoundToInt(DeltaAngle(0, bullet->transform().eulerAngles().y)));
        return headings;
    }

    // Dummies do not count here: tests expect 0 while theirs are still standing.
    static std::size_t OutOfPool() { return SpawnPoolUtil::GetPool("InGameObject").Spawned().size(); }

    const std::string straight = R"("StraightBulletMoveType": {"Range": 100}, )";
    const std::string single = R"("SingleTargetBulletHitType": {})";
    const std::string aim =
        R"("TargetTracker": {"NumberOfTargets": -1, "TargetLayers": ["Enemy"], "SortingStyle": "Nearest", "Range": [200, 0, 200]}, )";
    BulletProperty shot{{}, CollisionLayer::Player, {CollisionLayer::Enemy}};
};

TEST_F(BulletTest, EachHitTypeStrikesWhomItShould) {
    struct Case {
        std::string hitType;
        std::vector<float> damage;
    };
    // The four damages belong to the dummies at z 20, 30, 60 and 80. A blast of radius 14 from the
    // first strike reaches 30 but not 60. A piercing bullet with hits to spare does 10 * 0.25 =
    // 2.5 to the resisting third dummy and stops there, unless IgnoreImmune carries it through at
    // full damage.
    const Case cases[] = {
        {single, {10, 0, 0, 0}},
        {R"("RangeTargetBulletHitType": {"AttackRadius": 14})", {10, 10, 0, 0}},
        {R"("PenetrationBulletHitType": {"m_iPenetrationCount": 2})", {10, 10, 0, 0}},
        {R"("PenetrationBulletHitType": {"m_iPenetrationCount": 9})", {10, 10, 2.5f, 0}},
        {R"("PenetrationBulletHitType": {"m_iPenetrationCount": 9, "IgnoreImmune": true})", {10, 10, 10, 10}},
    };
    std::vector<Ref<Dummy>> file;
    for (const float z : {20, 30, 60, 80}) file.push_back(SpawnDummy({0, 0, z}));
    const auto resistance = file[2]->object().AddComponent<PenetrationResistance>();
    resistance->Enabled = true;
    resistance->TakenDamageRate = 0.25f;

    for (const Case& c : cases) {
        // The loop variable must stay a reference, since its address gives the case number used in
        // the template name.
        Fire(Define("Case" + std::to_string(&c - cases), straight + c.hitType));
        RunSeconds(1.2);
        std::vector<float> damage;
        for (const auto& dummy : file) {
            damage.push_back(dummy->damage());
            // The same dummies serve all the cases, so their hits are wiped before the next
            // bullet.
            dummy->hits.clear();
        }
        EXPECT_EQ(damage, c.damage) << c.hitType;
        EXPECT_EQ(OutOfPool(), 0u);
    }
}

TEST_F(BulletTest, APiercingBulletStrikesALongTargetAgainAfterEachCoolTime) {
    // The box covers z 15 to 85, which the bullet crosses in about 0.7 seconds. It strikes on
    // entry and again 0.3 and 0.6 seconds later; a fourth strike at 0.9 would come after it has
    // left.
    const auto worm = SpawnDummy({0, 0, 50}, CollisionLayer::Enemy, {8, 70});
    Fire(Define(
        "Drill",
        straight + R"("PenetrationBulletHitType": {"m_iPenetrationCount": 9, "m_fHitAgainCooltime": 0.3})"));
    RunSeconds(1.2);
    EXPECT_EQ(worm->hits.size(), 3u);
}

TEST_F(BulletTest, ALobPassesOverEverythingAndExplodesWhereItLands) {
    const auto passed = SpawnDummy({0, 0, 30}), struck = SpawnDummy({0, 0, 100});
    const auto shell = Fire(Define(
        "Lob",
        R"("FixedDistCurvedBulletMoveType": {"ForwardRangeMin": 100, "ForwardRangeMax": 100, "UpRange": 30}, "RangeTargetBulletHitType": {"AttackRadius": 5})"));
    // 25 frames are half a second, so the shell is halfway along its 100 units and at its full
    // height of 30. The dummy at z 30 has been passed by then.
    RunFrames(25);
    EXPECT_LT(Distance(shell->transform().position(), Vector3(0, 30, 50)), 0.01f);
    // The flight ends 1 second after firing, and this runs to 1.1.
    RunSeconds(0.6);
    EXPECT_EQ(passed->damage(), 0);
    EXPECT_EQ(struck->damage(), 10);
}

TEST_F(BulletTest, AFlightWithoutTargetOrLengthEndsAtOnceAndIsNotRegistered) {
    // An enemy stands within the tracker's range, so an empty field is not what ends these
    // flights.
    SpawnDummy({0, 0, 50});
    const std::string moves[] = {R"("CurvedBulletMoveType": {})",
                                 R"("CurvedBulletMoveType": {"m_fireTargetTracker": "."})",
                                 R"("TargetCurvedBulletMoveType": {"m_fireTargetTracker": "."})",
                                 R"("FixedDistCurvedBulletMoveType": {})"};
    for (const std::string& move : moves) {
        // Fire still returns the bullet so that it can be asked, but it is already over: neither
        // listed among the waves' bullets nor out of the pool.
        EXPECT_FALSE(Fire(Define("Case" + std::to_string(&move - moves), aim + move))->isInFlight()) << move;
        EXPECT_THAT(Headings(), ElementsAre());
        EXPECT_EQ(OutOfPool(), 0u);
    }
}

TEST_F(BulletTest, CurvedSiblingsSpareTheTankInFlightAndAllStrikeItOnLanding) {
    const auto tank = SpawnDummy({}, CollisionLayer::Core, {160, 60});
    shot = {{}, CollisionLayer::Enemy, {CollisionLayer::Core}};
    // Names the target directly, as this template has no tracker.
    shot.SingleTarget = tank->targetable;
    const auto prefab = Define("Spit", R"("CurvedBulletMoveType": {"UpRange": 20}, )" + single);
    const auto first = Fire(prefab, {0, 8, 100}, 180);
    Fire(prefab, {9, 8, 100}, 180);
    // The tank reaches out to z 30 and the bullets started at z 100, so they have been over its
    // box for about a quarter of a second without striking. Both land by 1.06 seconds, for 10 + 10
    // damage.
    RunSeconds(0.96);
    EXPECT_EQ(tank->damage(), 0);
    RunSeconds(0.1);
    EXPECT_EQ(tank->damage(), 20);
    EXPECT_NEAR(first->transform().position().y, 0, 0.5f);
}

TEST_F(BulletTest, AHomingBulletSkipsTargetsBehindItAndForgetsItsLastFlight) {
    const auto prefab = Define(
        "Homing",
        aim + R"("TrackingBulletMoveType": {"m_fTurningSpeed": 200, "m_fTrackInterval": 9}, )" + single);
    // The second dummy lies about 34 degrees to the right of the heading, near enough for the turn
    // to reach it, while the first is straight behind.
    const auto behind = SpawnDummy({0, 0, -20}), ahead = SpawnDummy({40, 0, 60});
    const auto bullet = Fire(prefab);
    RunSeconds(1);
    EXPECT_EQ(behind->damage(), 0);
    EXPECT_EQ(ahead->damage(), 10);

    // The pool must give back the very same object, or the check below would prove nothing about
    // leftovers. Seen from a heading of -60 the dummies are about 94 and 120 degrees off, so both
    // are behind and the bullet flies straight. A target kept from the first flight would bend its
    // path.
    ASSERT_EQ(Fire(prefab, {}, -60), bullet);
    RunFrames(10);
    EXPECT_THAT(Headings(), ElementsAre(-60));
}

TEST_F(BulletTest, FragmentsSpreadAboutTheHeadingAndDoNotSplitAgain) {
    const auto prefab = Define("Orb", straight + single);
    // Three fragments over 60 degrees leave 30 between neighbours, centred on the heading of 10:
    // -20, 10 and 40.
    shot.Fragment = {.Resource = "Orb", .Speed = 5, .Count = 3, .Angle = 60};
    shot.LifeTime = 0.1f;
    Fire(prefab, {}, 10);
    // The orb splits after 5 frames, and the fragments are then 7 frames old. Had they taken over
    // the lifetime and split in their turn, more than three headings would show.
    RunFrames(12);
    EXPECT_THAT(Headings(), ElementsAre(-20, 10, 40));
    EXPECT_EQ(waves().GetSpawnedBullets()[0]->CurrentSpeed(), 5);
    // Despawning changes the list being walked, so the loop runs over a copy.
    for (const auto& child : CopyOf(waves().GetSpawnedBullets())) child->Despawn(true);
    EXPECT_EQ(OutOfPool(), 0u);
}

TEST_F(BulletTest, AMoveSequenceTurnsByOrToItsRotationAndLoops) {
    // The flag works against its name: without it the bullet turns by the rotation, with it to the
    // rotation. From 10 that gives 10 + 30 = 40, then 5, then 5 + 30 = 35 as the sequence starts
    // over.
    shot.MoveSequence = {
        {.Delay = 0.2f, .Speed = 1, .Rotation = 30, .Duration = 0.2f},
        {.Delay = 0.2f, .Speed = 1, .Rotation = 5, .Duration = 0.2f, .IsRelativeRotation = true}};
    Fire(Define("Orb", straight + single), {}, 10);
    // Shifts the samples to 0.5, 0.9 and 1.3 seconds. The turns end at 0.4, 0.8 and 1.2, so each
    // reading falls in the delay that follows.
    RunSeconds(0.1);
    for (const int heading : {40, 5, 35}) {
        RunSeconds(0.4);
        EXPECT_THAT(Headings(), ElementsAre(heading));
    }
}

TEST_F(BulletTest, ALobAtAPointLandsThereAndReportsASkillHit) {
    struct Labels : GameControlListener {
        void OnSkillHit(Vector3 pos, int damage, int type) override {
            seen.push_back({RoundToInt(pos.z), damage, type});
        }
        std::vector<std::array<int, 3>> seen;
    } labels;
    controller->AddListener(labels);
    shot.TargetPosition = Vector3(0, 0, 61);
    shot.SkillDamageLabelType = 2;
    Fire(Define("Lob", R"("TargetCurvedBulletMoveType": {"UpRange": 9}, "RangeTargetBulletHitType": {})"));
    RunSeconds(1);
    // No dummy is present, so the landing alone causes the report. Its z rounds to 60, within one
    // frame's travel of 2 units from the aimed 61.
    EXPECT_THAT(labels.seen, ElementsAre(std::array{60, 10, 2}));
}

TEST_F(BulletTest, ABurstGoesByWorldHeadingsAndAFollowerExplodesWhenItsTargetIsGone) {
    // Defined first because the burst refers to it as @Orb.
    Define("Orb", straight + single);
    Fire(Define("Burst", straight + R"("TimeBombBulletType": {"RemainTime": 0.1},
        "FragmentBulletHitType": {"Bullet": "@Orb", "FragmentAngle": [0, 90]})"),
         {}, -45);
    RunSeconds(0.2);
    // The burst itself flew at -45. Angles taken relative to it would have given -45 and 45.
    EXPECT_THAT(Headings(), ElementsAre(0, 90));
    // Lets the orbs fly out their 100 units, so that the follower is alone in the list and in the
    // pool count below.
    RunSeconds(1.2);

    Define("Leech", R"("GuidedBulletMoveType": {})");
    const auto host = SpawnDummy({0, 0, 20});
    Fire(Define("Egg", straight + R"("SpawnBulletHitType": {"Bullet": "@Leech"})"));
    RunSeconds(0.5);
    EXPECT_EQ(waves().GetSpawnedBullets().at(0)->transform().position(), Vector3(0, 0, 20));
    // Deactivating the host stands for its death; the follower must end by itself and return to
    // the pool.
    host->object().SetActive(false);
    RunFrames();
    EXPECT_EQ(OutOfPool(), 0u);
}

TEST_F(BulletTest, AShootableBulletFallsAStepAfterItsHitPointsAreSpent) {
    const auto bullet = Fire(Define("Skull", straight + R"("BulletTargetableType": {})"));
    const auto target = bullet->GetComponent<Targetable>();
    target->OnHit({}, {.Damage = 30});
    // The bullet has to survive these frames, so a single hit of 30 must not be enough to bring it
    // down. The second hit is, but the fall waits for the next frame.
    RunFrames(2);
    target->OnHit({}, {.Damage = 30});
    EXPECT_TRUE(bullet->isInFlight());
    RunFrames(1);
    EXPECT_FALSE(bullet->isInFlight());
}

TEST_F(BulletTest, ASubBulletWithoutACharacterGoesBackToThePool) {
    Define(
        "Child",
        straight +
            R"("NewSpawnBulletType": {"m_SpawnBullets": [{"m_prefabBullet": "@GameResource/ShootingSkill/Thorn"}]})");
    // The sub-bullets are nested two deep, and no character stands behind any of them. Despawning
    // the parent at once must leave none of the chain out of the pool.
    Fire(Define("Parent",
                straight + R"("NewSpawnBulletType": {"m_SpawnBullets": [{"m_prefabBullet": "@Child"}]})"))
        ->Despawn(true);
    EXPECT_EQ(OutOfPool(), 0u);
}

TEST_F(BulletTest, ABlastReachesEveryTargetThoughAHitQueriesTheGrid) {
    const auto first = SpawnDummy({-6, 0, 100}), second = SpawnDummy({6, 0, 100});
    for (int i = 0; i < 3; ++i) SpawnDummy({}, CollisionLayer::Item);
    // The handler runs a second query while the blast is still going through the results of its
    // own. The three items ensure that the inner query finds something, so results kept in shared
    // storage would be overwritten and the second dummy missed.
    first->targetable->OnHitEvent.Add([](Ref<Object>, const HitInfo&) {
        CollisionManager::QueryByCircle(CollisionLayer::Item, 0, 0, 9, -1);
    });
    Fire(Define("Bomb", straight + R"("RangeTargetBulletHitType": {"AttackRadius": 9})"));
    RunSeconds(1.2);
    EXPECT_EQ(second->damage(), 10);
}

TEST_F(BulletTest, OnlyAnEdgeThatItDoesNotIgnoreEndsABullet) {
    const auto prefab = Define("Orb", straight + single);
    Resources::Put("templates/Bold.json",
                   R"({"base": "Orb", "BulletBase": {"m_ignoreBoundaries": ["Right"]}})");
    // Both fly along +x and cover 20 units in the 10 frames, from x 120 to 140, which takes them
    // over the right edge.
    const auto plain = Fire(prefab, {120, 0, 0}, 90), bold = Fire(Templates::Load("Bold"), {120, 0, 0}, 90);
    RunFrames(10);
    EXPECT_FALSE(plain->isInFlight());
    EXPECT_TRUE(bold->isInFlight());
}

TEST_F(BulletTest, ABulletOfTheLastStageDoesNotUnregisterItsNamesake) {
    const auto prefab = Define("Orb", straight + single);
    const auto old = Fire(prefab);
    // The list is emptied while the old bullet has yet to despawn. Its later despawn must not
    // remove the fresh one, which comes from the same template.
    waves().Clear(false);
    const auto fresh = Fire(prefab);
    old->Despawn(false);
    EXPECT_THAT(waves().GetSpawnedBullets(), ElementsAre(fresh));
}

TEST_F(BulletTest, TheFirstResultSweepsOneSideAndASecondIsIgnored) {
    const auto prefab = Define("Orb", straight + single);
    const auto ours = Fire(prefab);
    shot.Layer = CollisionLayer::Enemy;
    const auto theirs = Fire(prefab);
    // The defeat ends the player's bullet and spares the enemy's. The clear that follows must
    // change nothing: not the log, and not the bullet still flying.
    controller->OnCoreDestroyed();
    controller->OnStageClear();
    EXPECT_FALSE(ours->isInFlight());
    EXPECT_TRUE(theirs->isInFlight());
    EXPECT_EQ(log.defeats, 1);
    EXPECT_EQ(log.clears, 0);
}

// A shadow on the sprite's page shares the sprite's addition, and one on another page has its own; either way
// the shadow lies flat beneath the bullet and comes first, and each quad samples its own picture.
TEST_F(BulletTest, ABulletDrawsItsShadowBeneathItThenItsSpriteWhetherOrNotTheyShareAPage) {
    const std::shared_ptr<Sprite> pebble = Resources::Load<Sprite>("Bullet/Pebble");
    View view;
    view.position = {10, 80, -60};
    view.forward = Normalized(Vector3(-0.1f, -0.6f, 0.8f));
    // Two cross products give the view three perpendicular unit axes.
    view.right = Normalized(glm::cross(kUp, view.forward));
    view.up = glm::cross(view.forward, view.right);
    std::optional<std::vector<Vertex>> spriteQuad;
    for (const std::string shadowPath : {"Fx/Shadow", "CharacterIcon/10010211"}) {
        const std::shared_ptr<Sprite> shadow = Resources::Load<Sprite>(shadowPath);
        const bool onePage = shadow->texture == pebble->texture;
        // The test needs one shadow on the sprite's page and one elsewhere, so a repacked atlas
        // fails here rather than further down.
        ASSERT_EQ(onePage, shadowPath == "Fx/Shadow");
        const Ref<Object> look = Build(R"({"position": [3, 6, 40], "BulletSprite": {"sprite": "Bullet/Pebble",
            "shadow": ")" + shadowPath +
                                       R"("}})");
        DrawList list;
        list.Reset({});
        list.BeginView(view);
        look->GetComponent<BulletSprite>()->Draw(list);

        // Vertices 0 to 3 are the shadow and 4 to 7 the sprite, each split into two triangles.
        // Even with two textures they share one batch, and each vertex picks its page by slot.
        ASSERT_EQ(list.Vertices().size(), 8u) << shadowPath;
        EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7)) << shadowPath;
        ASSERT_EQ(list.Batches().size(), 1u) << shadowPath;
        const DrawList::Batch& batch = list.Batches()[0];
        EXPECT_EQ(batch.textureCount, onePage ? 1u : 2u) << shadowPath;
        const auto shows = [&](const Vertex& vertex) { return batch.textures[vertex.textureSlot]; };
        Vector3 middle{};
        const UvRect& uv = shadow->uv;
        const Vector2 uvs[] = {
            {uv.left, uv.bottom}, {uv.left, uv.top}, {uv.right, uv.top}, {uv.right, uv.bottom}};
        for (std::size_t i = 0; i < 4; ++i) {
            const Vertex& vertex = list.Vertices()[i];
            EXPECT_EQ(shows(vertex), shadow->texture.get()) << shadowPath << i;
            EXPECT_EQ(vertex.uv, uvs[i]) << shadowPath << i;
            // The bullet hangs at height 6, yet its shadow lies exactly on the ground. Below, the
            // corners' mean must be the bullet's own x and z.
            EXPECT_EQ(vertex.position.y, 0.0f) << shadowPath << i;
            middle += vertex.position / 4.0f;
        }
        EXPECT_NEAR(middle.x, 3, 1e-4f) << shadowPath;
        EXPECT_NEAR(middle.z, 40, 1e-4f) << shadowPath;
        for (const Vertex& vertex : list.Vertices().subspan(4)) {
            EXPECT_EQ(shows(vertex), pebble->texture.get()) << shadowPath;
        }
        // Neither quad is tinted.
        for (const Vertex& vertex : list.Vertices()) EXPECT_EQ(vertex.tint, Color32{}) << shadowPath;
        // The sprite's own quad does not depend on where its shadow lies.
        const std::vector<Vertex> quad(list.Vertices().begin() + 4, list.Vertices().end());
        // The first pass stores the sprite's quad and the second is compared with it.
        if (!spriteQuad) spriteQuad = quad;
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(quad[i].position, (*spriteQuad)[i].position) << shadowPath << i;
            EXPECT_EQ(quad[i].uv, (*spriteQuad)[i].uv) << shadowPath << i;
            EXPECT_EQ(quad[i].color, (*spriteQuad)[i].color) << shadowPath << i;
        }
    }
}

// The quads are written whole over the room an earlier frame left, the sprite's and its shadow's alike.
TEST_F(BulletTest, ABulletsVerticesLeaveNothingOfAnEarlierFrame) {
    const Ref<Object> look = Build(
        R"({"position": [3, 6, 40], "BulletSprite": {"sprite": "Bullet/Pebble", "shadow": "Fx/Shadow"}})");
    const Texture before(2, 2, "before");
    const DrawnOverJunk drawn =
        DrawOverJunk(8, &before, [&](DrawList& list) { look->GetComponent<BulletSprite>()->Draw(list); });
    ASSERT_EQ(drawn.freshBytes.size(), 12 * sizeof(Vertex));
    // Comparing raw bytes also catches a vertex member that was never written and still holds
    // junk.
    EXPECT_EQ(drawn.reusedBytes, drawn.freshBytes);
}

// The picture follows the scale of the bullet it hangs under, and of the next one when it is moved, and its
// own size alone once no bullet is above it.
TEST_F(BulletTest, ABulletsPictureTakesTheScaleOfTheBulletItNowHangsUnder) {
    View view;
    view.position = {0, 0, -50};
    view.right = kRight;
    view.up = kUp;
    view.forward = kForward;
    const Ref<Object> small = Build(R"({"BulletBase": {}})");
    const Ref<Object> large = Build(R"({"BulletBase": {}})");
    large->GetComponent<BulletBase>()->Property().Scale = 3;
    const Ref<Object> look = Build(R"({"BulletSprite": {"sprite": "Bullet/Pebble", "size": 4}})");
    const auto width = [&] {
        DrawList list;
        list.Reset({});
        list.BeginView(view);
        look->GetComponent<BulletSprite>()->Draw(list);
        // The template names no shadow, so the first four vertices are the sprite's, and corners 0
        // and 3 bound one edge. A new list on each call picks up the current parent.
        return Length(list.Vertices()[3].position - list.Vertices()[0].position);
    };
    const float alone = width();
    look->SetParent(small);
    EXPECT_NEAR(width(), alone, 1e-4f);
    look->SetParent(large);
    EXPECT_NEAR(width(), 3 * alone, 1e-4f);
    look->SetParent(nullptr);
    EXPECT_NEAR(width(), alone, 1e-4f);
}

} // namespace
} // namespace halvek
