/*
 * Checks the collision world and the target tracker that searches it. The fixture sets up a small
 * world for each test, the tests put dummies with boxes into it, and box or circle queries are
 * compared with hand-worked or brute-force answers. Much of it concerns order: which target comes
 * first decides who is left out when a budget or the shared cache runs out, and who wins a tie.
 * The tracker tests then hold its single first target against the front of its full sorted list,
 * since both must give the same answer.
 */
#include "support/battle_fixture.h"

#include "game/battle/collision_gizmo.h"
#include "game/battle/target_tracker.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAreArray;
using enum CollisionLayer;

// Starts each test with a world from (0, 0) to (100, 100) at 10 units to a length of 1. The last
// argument sets the cell size as a power of two: 2^7 = 128 units, so a cell is 12.8 wide and eight
// of them span a side. Several tests choose their places by these cell borders.
class CollisionTest : public EngineTest {
protected:
    CollisionTest() { CollisionManager::Init(0, 0, 100, 100, 10, 7); }
    ~CollisionTest() override { CollisionManager::Destroy(); }

    // The ground plane is x and z, and the box is centred on the place: at (5, 5) with the default
    // size of 2 it spans 4 to 6 both ways.
    static Ref<Dummy> Place(float x, float z, float size = 2, CollisionLayer layer = Enemy) {
        const Ref<Dummy> dummy = Spawn<Dummy>();
        dummy->Place({x, 0, z}, layer, Vector2(size));
        return dummy;
    }

    static std::vector<Ref<Targetable>> TargetsOf(CollisionManager::Results results) {
        std::vector<Ref<Targetable>> targets;
        for (const CollisionInfo& info : results) targets.push_back(info.Targetable);
        return targets;
    }
};

// The fixed seed makes a failing world come up again on the next run. Order is left out of the
// comparison here; the next test covers it.
TEST_F(CollisionTest, QueriesAgreeWithBruteForceOverRandomWorlds) {
    RandomGenerator dice(7);
    for (int round = 0; round < 30; ++round) {
        const Vector2 origin(dice.Range(-90.0f, 0.0f), dice.Range(-90.0f, 0.0f));
        const float scale = dice.Range(1.0f, 16.0f);
        // Each round replaces the fixture's world with one of random origin, scale and cell size,
        // so the dummies must be placed after this call.
        CollisionManager::Init(origin, origin + 150.0f, scale, dice.Range(4, 9));
        const auto anywhere = [&] {
            // Reaches 30 beyond the world on each side, so boxes and queries also lie partly or
            // wholly outside it.
            return origin + Vector2(dice.Range(-30.0f, 180.0f), dice.Range(-30.0f, 180.0f));
        };
        // The world compares edges in whole units, not in floats, so edges in the same unit count
        // as touching. At a scale of 10, edges at 5.02 and 5.08 both become 50.
        const auto units = [&](Vector2 point) { return Vector2Int((point - origin) * scale); };

        std::vector<Ref<Dummy>> dummies;
        for (int i = 0; i < 60; ++i) dummies.push_back(Place(0, 0, dice.Range(0.0f, 30.0f)));
        for (int query = 0; query < 40; ++query) {
            for (const Ref<Dummy>& dummy : dummies) {
                const Vector2 to = anywhere();
                // About half the boxes move and a few are switched on or off between queries, so
                // an entry left behind in an old cell shows up as a mismatch.
                if (dice.Value() < 0.5f) CollisionManager::SetPosition(dummy->box, to.x, to.y);
                if (dice.Value() < 0.2f) dummy->box->SetEnable(dice.Value() < 0.7f);
            }
            const Vector2 center = anywhere();
            const float radius = dice.Range(0.0f, 50.0f);
            std::vector<Ref<Targetable>> inBox, inCircle;
            for (const Ref<Dummy>& dummy : dummies) {
                const Vector2 at = dummy->box->Position(), half = dummy->box->Size() * 0.5f;
                const bool overlaps =
                    glm::all(glm::lessThanEqual(units(at - half), units(center + radius))) &&
                    glm::all(glm::greaterThanEqual(units(at + half), units(center - radius)));
                if (!overlaps || !dummy->box->IsEnable()) continue;
                inBox.push_back(dummy->targetable);
                // The circle adds a target's full width to its radius, not half of it, and still
                // needs the boxes to overlap. With size 10 and radius 50, a target 55 off along
                // both axes touches the box, but its centre is 77.8 away, more than 60, so the
                // circle drops it.
                if (Distance(at, center) <= 2 * half.x + radius) inCircle.push_back(dummy->targetable);
            }
            ASSERT_THAT(TargetsOf(CollisionManager::QueryByBox(Enemy, center.x - radius, center.y - radius,
                                                               center.x + radius, center.y + radius, -1)),
                        UnorderedElementsAreArray(inBox));
            ASSERT_THAT(TargetsOf(CollisionManager::QueryByCircle(Enemy, center.x, center.y, radius, -1)),
                        UnorderedElementsAreArray(inCircle));
        }
    }
}

// The dummies are placed almost in reverse of the expected order, so arrival alone cannot explain
// the result. `ally` lies in the last row yet comes first, because its layer is named first.
TEST_F(CollisionTest, ABudgetGoesByLayerThenRowThenColumnThenArrival) {
    const auto far = Place(5, 90), right = Place(90, 5), first = Place(5, 5), second = Place(5, 5);
    const auto ally = Place(50, 95, 2, Player);
    const CollisionLayers layers{Player, Enemy};
    const auto find = [&](int budget) {
        return TargetsOf(CollisionManager::QueryByBox(layers, 0, 0, 100, 100, budget));
    };

    // A negative budget means no limit, whichever number it is.
    EXPECT_THAT(find(-5), ElementsAre(ally->targetable, first->targetable, second->targetable,
                                      right->targetable, far->targetable));
    // Switching a box off and on makes it arrive anew, so `first` now queues behind `second` in
    // their common cell and a budget of 2 no longer reaches it.
    first->box->SetEnable(false);
    first->box->SetEnable(true);
    EXPECT_THAT(find(2), ElementsAre(ally->targetable, second->targetable));
    EXPECT_THAT(find(0), ElementsAre());
}

TEST_F(CollisionTest, AnEndlessBudgetStopsWhereTheSharedCacheIsFullForTheAimToo) {
    // The nearest lies in a later cell than a full cache of others, which all stand alike far.
    const Ref<Dummy> front = Place(5, 5);
    // Counts from 1 because `front` already holds one place. Together they fill the cache exactly
    // from the first cell, which leaves no room for `nearest` in the second.
    for (int i = 1; i < CollisionManager::MaxCacheCount; ++i) Place(5, 5);
    const Ref<Dummy> nearest = Place(20, 20);
    const CollisionManager::Results found = CollisionManager::QueryByBox(Enemy, 0, 0, 100, 100, -1);
    ASSERT_EQ(found.size(), static_cast<std::size_t>(CollisionManager::MaxCacheCount));
    EXPECT_TRUE(found.back().Targetable != nearest->targetable);

    const Ref<TargetTracker> tracker = Spawn<TargetTracker>();
    tracker->transform().SetPosition({20, 0, 20});
    tracker->Range = Vector3(50);
    tracker->TargetLayers = {Enemy};
    tracker->SortingStyle = TargetTracker::SortingStyles::Nearest;
    tracker->NumberOfTargets = CollisionManager::kAll;
    // The tracker stands right on `nearest` but never gets to see it. The others are equally far,
    // so the earliest of them wins.
    EXPECT_TRUE(tracker->FirstTarget() == front->targetable);
    EXPECT_TRUE(tracker->Targets().front() == front->targetable);
}

TEST_F(CollisionTest, AnEntityOverSeveralCellsIsFoundOnceWhereTheQueryFirstMeetsIt) {
    // A cell is 12.8 wide: `wide` covers the first two columns, and enters the second after `narrow`.
    const auto narrow = Place(20, 5), wide = Place(12.8f, 5, 4);
    const auto find = [&](float x0) {
        return TargetsOf(CollisionManager::QueryByBox(Enemy, x0, 0, 30, 30, -1));
    };
    // From 0 the query starts in the first column, where it meets `wide` alone. From 14 it starts
    // in the second column, which holds both, and `narrow` arrived there first. `wide` still
    // counts, as it reaches to 14.8.
    EXPECT_THAT(find(0), ElementsAre(wide->targetable, narrow->targetable));
    EXPECT_THAT(find(14), ElementsAre(narrow->targetable, wide->targetable));
}

// A query marks the entities it has met, so that one lying in several cells is reported once. With
// 65,536 different marks, the last query here carries the same mark as the first, and an entity
// still bearing it would be taken for already seen.
TEST_F(CollisionTest, AnEntityIsNotMissedWhenTheStampComesRoundAgain) {
    Place(5, 5);
    ASSERT_EQ(CollisionManager::QueryByCircle(Enemy, 5, 5, 1, -1).size(), 1u);
    // These queries look elsewhere on purpose: meeting the entity would renew its mark and hide
    // the case.
    for (int i = 0; i < 0xFFFF; ++i) CollisionManager::QueryByCircle(Enemy, 90, 90, 1, -1);
    EXPECT_EQ(CollisionManager::QueryByCircle(Enemy, 5, 5, 1, -1).size(), 1u);
}

// Only one edge is told per move: (-9, -9) lies beyond two edges at once, yet the five moves
// together yield just two calls.
TEST_F(CollisionTest, TheBoundaryHandlerHearsTheFirstEdgeAndMayFreeTheEntity) {
    const auto dummy = Place(5, 5);
    std::vector<CollisionBoundaryDirection> heard;
    dummy->box->Entity().OnHitBoundaryEvent.Add([&](Ref<Object>, CollisionBoundaryDirection edge) {
        heard.push_back(edge);
        // Drops the box while the SetPosition call that raised the event is still running, so that
        // call must not touch the entity after the handler returns. The loop then goes on with an
        // empty reference.
        if (heard.size() == 2) dummy->box = nullptr;
    });
    // The far edges are inside: a box that ends on both tells nothing.
    for (const Vector2& to :
         {Vector2(0.95f, 5), Vector2(99, 99), Vector2(-9, -9), Vector2(50, 100), Vector2(50, 200)})
        CollisionManager::SetPosition(dummy->box, to.x, to.y);
    EXPECT_THAT(heard, ElementsAre(CollisionBoundaryDirection::Left, CollisionBoundaryDirection::Up));
    EXPECT_TRUE(CollisionManager::QueryByBox(Enemy, -1e30f, -1e30f, 1e30f, 1e30f, -1).empty());
}

// Converting a float outside the integer range, or a NaN, is undefined in C++, so the query has to
// settle both cases before it converts. The box spans -0.5 to 1.5 and thus contains zero: a query
// from -5 to NaN finds it only if NaN is read as 0.
TEST_F(CollisionTest, AnEdgeBeyondTheIntegersSaturatesAndANaNEdgeReadsAsZero) {
    Place(0.5f, 0.5f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const auto& [x0, y0, x1, y1] :
         {std::array{-1e30f, -1e30f, 1e30f, 1e30f}, std::array{-5.0f, -5.0f, nan, nan}})
        EXPECT_EQ(CollisionManager::QueryByBox(Enemy, x0, y0, x1, y1, -1).size(), 1u) << x0 << " " << x1;
}

// The object spans 30 to 70 and so lies in several cells, yet its outline must be drawn once.
TEST_F(CollisionTest, TheGizmoOutlinesEachObjectOnceAndTheCellsIfAsked) {
    Place(50, 50, 40);
    const auto linesDrawn = [](bool withCells) {
        DrawList list;
        list.BeginView({});
        CollisionManager::GetWorld(Enemy)->CreateGizmo(withCells, Color::White())->Draw(list);
        const auto lowest =
            std::ranges::min(list.Vertices(), {}, [](const Vertex& v) { return v.position.z; });
        // The lowest vertex tells which lines are there: the object's own outline begins at 50 -
        // 20 = 30, the cell lines at the world's edge. The tolerance leaves room for the width of
        // a line.
        EXPECT_NEAR(lowest.position.z, withCells ? 0 : 30, 0.5f);
        // A line is drawn as four vertices.
        return list.Vertices().size() / 4;
    };
    EXPECT_EQ(linesDrawn(false), 4u);
    // Seven cells reach only to 89.6, so eight are needed for 100, and eight cells have nine
    // borders each way.
    EXPECT_EQ(linesDrawn(true), 4u + 9 + 9);
}

// Names are matched by case, and the list keeps its order and its duplicates, which matters
// because queries go through the layers in the order given.
TEST_F(CollisionTest, LayerNamesAreReadExactly) {
    using namespace PhysicsUtil;
    EXPECT_THAT(CreateCollisionLayersFromStrLayers({"Core", "Item", "Core"}), ElementsAre(Core, Item, Core));
    for (const char* name : {"core", "Max", ""})
        EXPECT_THROW(CreateCollisionLayersFromStrLayers({name}), std::invalid_argument);

    Object& go = *Object::Create("Near");
    go.SetLayer(RenderLayer::Near);
    EXPECT_TRUE(IsInLayerMask(go, CreateLayerMaskFromStrLayers({"Far", "Near"})));
    EXPECT_FALSE(IsInLayerMask(go, CreateLayerMaskFromStrLayers({"Far", "Mid"})));
    // An inactive object is in no mask, not even in one with all bits set.
    go.SetActive(false);
    EXPECT_FALSE(IsInLayerMask(go, ~0));
}

TEST_F(CollisionTest, ATrackerSearchesWhereItFacesAndSortsOnlyWhatItsBudgetFound) {
    const auto low = Place(20, 35), near = Place(35, 55);
    Place(70, 50);
    const Ref<TargetTracker> tracker = Spawn<TargetTracker>();
    tracker->transform().SetPosition({50, 0, 50});
    // The offset turns with the tracker, so 20 ahead puts the centre of the search at (30, 50),
    // reaching 20 each way. Turned the other way it would lie on the dummy at (70, 50).
    tracker->transform().SetEulerAngles({0, -90, 0});
    tracker->PerimeterPositionOffset = {0, 0, 20};
    tracker->Range = Vector3(20);
    tracker->TargetLayers = {Enemy};
    tracker->SortingStyle = TargetTracker::SortingStyles::Nearest;

    // Before the budget is raised a single target is returned. The search stops at `low`, which
    // lies in an earlier row, and sorting cannot bring in `near`, although it is closer.
    EXPECT_THAT(tracker->Targets(), ElementsAre(low->targetable));
    tracker->NumberOfTargets = -1;
    EXPECT_THAT(tracker->Targets(), ElementsAre(near->targetable, low->targetable));
    tracker->SetEnabled(false);
    EXPECT_FALSE(tracker->AnyTargets());
}

TEST_F(CollisionTest, ATrackersFirstTargetIsTheFrontOfItsSortedTargetsTiesIncluded) {
    RandomGenerator dice(11);
    const Ref<TargetTracker> tracker = Spawn<TargetTracker>();
    tracker->transform().SetPosition({50, 0, 50});
    tracker->Range = Vector3(50);
    tracker->TargetLayers = {Enemy};
    tracker->NumberOfTargets = -1;
    EXPECT_FALSE(tracker->FirstTarget());

    // Whole-numbered places on a small grid, so that equal distances are common. Some lie on a second layer,
    // some are switched off, some have their objects put away with their boxes still on, some boxes stand
    // for no target, as a character's own does, and now and then one stands at a height that is not a number.
    const auto onGrid = [&] { return 50.0f + dice.Range(-3, 4) * 5.0f; };
    std::vector<Ref<Dummy>> dummies;
    for (int i = 0; i < 40; ++i) {
        const CollisionLayer layer = i % 5 == 0 ? Player : Enemy;
        const Ref<Dummy> dummy = Place(onGrid(), onGrid(), 2, layer);
        // Replaces the box with one that has no target attached. The old box is deleted first, so
        // that the dummy does not stand in the world twice.
        if (i % 8 == 3) {
            const Vector3 at = dummy->transform().position();
            CollisionManager::DeleteInstance(dummy->box);
            dummy->box = CollisionManager::CreateInstance(layer, dummy->object(), at.x, at.z, 2, 2, {});
        }
        dummies.push_back(dummy);
    }
    for (int round = 0; round < 24; ++round) {
        for (const Ref<Dummy>& dummy : dummies) {
            if (dice.Value() < 0.3f) {
                // A distance worked out from a NaN height is NaN, and comparisons with it are
                // false, so the single pick and the sort could easily part ways over it.
                const Vector3 to(onGrid(), dice.Value() < 0.03f ? std::nanf("") : 0.0f, onGrid());
                dummy->transform().SetPosition(to);
                CollisionManager::SetPosition(dummy->box, to);
            }
            if (dice.Value() < 0.1f) dummy->box->SetEnable(dice.Value() < 0.8f);
            if (dice.Value() < 0.1f) dummy->object().SetActive(dice.Value() < 0.7f);
        }
        tracker->transform().SetPosition({onGrid(), 0, onGrid()});
        tracker->Range = Vector3(dice.Range(2.0f, 30.0f));
        // Shapes change every third round and layers every second, so every pairing of the two
        // comes up.
        tracker->PerimeterShape =
            round % 3 ? TargetTracker::PerimeterShapes::Box : TargetTracker::PerimeterShapes::Sphere;
        tracker->TargetLayers = round % 2 ? CollisionLayers{Enemy} : CollisionLayers{Player, Enemy};
        for (const auto style : {TargetTracker::SortingStyles::None, TargetTracker::SortingStyles::Nearest,
                                 TargetTracker::SortingStyles::Farthest}) {
            tracker->SortingStyle = style;
            for (const int budget : {-1, 1, 7}) {
                tracker->NumberOfTargets = budget;
                const TargetTracker::TargetList targets = tracker->Targets();
                // Nothing moves between the two calls, so they have to name the same target, and
                // both must come up empty together.
                ASSERT_TRUE(tracker->FirstTarget() == (targets.empty() ? nullptr : targets.front()));
                ASSERT_EQ(tracker->AnyTargets(), !targets.empty());
            }
        }
    }
}

TEST_F(CollisionTest, ATrackersFirstTargetKeepsTheEarlierOfTwoWhoseDistancesRoundAlike) {
    const Ref<TargetTracker> tracker = Spawn<TargetTracker>();
    tracker->transform().SetPosition({50, 0, 50});
    tracker->Range = Vector3(50);
    tracker->TargetLayers = {Enemy};
    tracker->NumberOfTargets = -1;

    // Each pair's squared distances differ by a step that the root loses: the later one must not win.
    const Ref<Dummy> nearFirst = Place(55, 50.00146484375f);
    Place(55, 50);
    // The same at the far end: the later dummy's square is one step above 1600, while both roots
    // round to 40.
    const Ref<Dummy> farFirst = Place(10, 50);
    Place(10, 50.0117f);
    for (const auto& [style, expected] : {std::pair(TargetTracker::SortingStyles::Nearest, nearFirst),
                                          std::pair(TargetTracker::SortingStyles::Farthest, farFirst)}) {
        tracker->SortingStyle = style;
        EXPECT_TRUE(tracker->Targets().front() == expected->targetable);
        EXPECT_TRUE(tracker->FirstTarget() == expected->targetable);
    }
}

// The distance is taken from where the target's object really stands, not from its box, so a
// position remembered from before a parent moved would give the wrong answer.
TEST_F(CollisionTest, AnAimSeesATargetThatItsParentHasMoved) {
    const Ref<TargetTracker> tracker = Spawn<TargetTracker>();
    tracker->transform().SetPosition({50, 0, 50});
    tracker->Range = Vector3(50);
    tracker->TargetLayers = {Enemy};
    tracker->NumberOfTargets = -1;
    tracker->SortingStyle = TargetTracker::SortingStyles::Nearest;

    // Each target under a parent of its own; only the later one's parent moves, and its box stays behind.
    const Ref<Dummy> first = Place(40, 50), later = Place(70, 60);
    first->object().SetParent(Object::Create("Still"));
    const Ref<Object> above = Object::Create("Above");
    const Ref<Object> moving = Object::Create("Moving", above);
    later->object().SetParent(moving);
    EXPECT_TRUE(tracker->FirstTarget() == first->targetable);

    // Takes `later` from (70, 60) to (55, 50), 5 from the tracker and closer than `first` at 10.
    moving->transform().SetPosition({-15, 0, -10});
    EXPECT_TRUE(tracker->FirstTarget() == later->targetable);
    EXPECT_TRUE(tracker->Targets().front() == later->targetable);

    // A move further up counts as well.
    above->transform().SetPosition({20, 0, 0});
    EXPECT_TRUE(tracker->FirstTarget() == first->targetable);
    EXPECT_TRUE(tracker->Targets().front() == first->targetable);
}

} // namespace
} // namespace halvek
