/*
 * Checks the life of objects in a scene: the order of their callbacks, what happens when a
 * callback changes the scene, the order of children, scene loading, the clocks, and transforms
 * under parents. For callbacks, Witness components write into one shared list, which a test takes
 * with Calls() after running frames. The longer tests draw random changes from a fixed seed and
 * apply them both to the engine and to a plain model kept alongside, then compare the two. The
 * transform tests compare kept world values with values worked out afresh, many of them for exact
 * equality.
 */
#include "engine/scene/scene.h"

#include <functional>

#include "engine/math/random.h"
#include "engine/render/paint_walk.h"
#include "support/engine_test.h"

#include <glm/gtc/quaternion.hpp>

#include <cstring>

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared between Witnesses so that the order across objects shows. It outlives a test, so the
// fixture empties it.
std::vector<std::string> s_calls;

/// Writes down its callbacks, and runs `onCall` inside each.
class Witness : public Component {
public:
    static void Describe(Fields<Witness>& fields) { HALVEK_ACTIONS(fields, OnPing); }

    Handler<void(std::string)> onCall;

private:
    void Note(const std::string& call) {
        // Recorded before onCall runs, so whatever onCall sets off is listed after its cause, and
        // a callback that throws is listed too. Witnesses with no onCall also get here, and rely
        // on an empty Handler doing nothing.
        s_calls.push_back(object().name() + "." + call);
        onCall(call);
    }
    void OnPing(int number) { Note("ping" + std::to_string(number)); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("frame"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnAppQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        Types::Register<Witness>();
        s_calls.clear();
    }
    static Ref<Witness> Make(std::string name) {
        return Object::Create(std::move(name))->AddComponent<Witness>();
    }
    // Takes the record and leaves it empty, so a bare Calls() drops what the setup caused.
    static std::vector<std::string> Calls() { return std::exchange(s_calls, {}); }
};

TEST_F(SceneTest, CallbacksComeInTheirOrderAndWaitForAnActiveObject) {
    const Ref<Object> a =
        Build(R"({"active": false, "Witness": {}, "children": {"b": {"Witness": {}}}})", "a");
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre());

    a->SetActive(true);
    // Children come before their parent, and the whole tree is created before any of it is
    // enabled. The start callbacks wait for the next frame.
    EXPECT_THAT(Calls(), ElementsAre("b.create", "a.create", "b.enable", "a.enable"));
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("b.start", "a.start", "b.fixed", "a.fixed", "b.frame", "a.frame",
                                     "b.late", "a.late"));
    a->SendMessage("OnPing", 7);
    Loop::Quit();
    // Quitting goes the other way, parent first. The quit callbacks reach both objects before
    // either is torn down, and then disable and destroy come together for one object at a time.
    EXPECT_THAT(Calls(), ElementsAre("a.ping7", "a.quit", "b.quit", "a.disable", "a.destroy", "b.disable",
                                     "b.destroy"));
}

TEST_F(SceneTest, AnObjectDestroyedInItsOwnStepLivesToTheEndOfTheFrame) {
    const Ref<Witness> a = Make("a");
    // Set after creation, so start is the first callback to destroy the object. The later ones ask
    // for it again, which must not lead to a second teardown.
    a->onCall = [a](const std::string&) { a->object().Destroy(); };
    const Handler<void()> handler{a.Get(), [] { ADD_FAILURE() << "called after its owner went"; }};
    Calls();
    RunFrames(2);
    EXPECT_THAT(Calls(), ElementsAre("a.start", "a.fixed", "a.frame", "a.late", "a.disable", "a.destroy"));

    // With a new object made after the old one went, the old reference must still read as empty
    // and throw on use rather than reach the newcomer, and the handler bound to the old owner must
    // stay silent.
    Make("takes the freed slot");
    EXPECT_FALSE(a);
    EXPECT_THROW(a->enabled(), std::logic_error);
    handler();
}

TEST_F(SceneTest, ChangesDuringAStepTakeEffectWithoutDisturbingIt) {
    const Ref<Witness> a = Make("a");
    const Ref<Witness> b = Make("b");
    a->onCall = [b](const std::string& call) {
        // b is inactive after the first fixed step, so the second one does not make another c.
        if (call != "fixed" || !b->isActiveAndEnabled()) return;
        b->object().SetActive(false);
        Make("c");
    };
    Calls();
    // 0.04 s holds two fixed steps of 0.02 s. In the first, b is disabled before its turn and gets
    // no fixed call, while c is created and enabled at once but waits for the second step, before
    // which it gets its start.
    Loop::RunFrame(0.04);
    EXPECT_THAT(Calls(),
                ElementsAre("a.start", "b.start", "a.fixed", "b.disable", "c.create", "c.enable", "c.start",
                            "a.fixed", "c.fixed", "a.frame", "c.frame", "a.late", "c.late"));
}

TEST_F(SceneTest, AnObjectShownAgainByItsDisableCallbackIsEnabledAfreshInEveryPart) {
    const Ref<Object> a = Build(R"({"Witness": {}, "children": {"b": {"Witness": {}}}})", "a");
    const Ref<Witness> b = a->Find("b")->GetComponent<Witness>();
    b->onCall = [a](const std::string& call) {
        // Shows the tree again while a itself has yet to be disabled. The disabling must run to
        // its end first; otherwise a could get an enable without a disable before it.
        if (call == "disable") a->SetActive(true);
    };
    Calls();
    a->SetActive(false);
    EXPECT_THAT(Calls(), ElementsAre("b.disable", "a.disable", "b.enable", "a.enable"));
}

TEST_F(SceneTest, AChildThatHasHadItsLastCallbacksCannotEscapeDestruction) {
    const Ref<Object> a = Build(R"({"children": {"b": {}, "c": {"Witness": {}}}})", "a");
    const Ref<Object> b = a->Find("b");
    a->Find("c")->GetComponent<Witness>()->onCall = [b](const std::string& call) {
        // b stands before c among the children, so it has already been through its teardown when
        // c's callback tries to move it out of the doomed tree.
        if (call == "destroy") b->SetParent({});
    };
    a->Destroy();
    RunFrames();
    EXPECT_FALSE(b);
}

TEST_F(SceneTest, SiblingsDestroyedTogetherLeaveTheOthersInOrder) {
    const Ref<Object> row = Build(
        R"({"children": {"a": {}, "b": {"children": {"x": {}}}, "c": {}, "d": {"children": {"y": {}}}, "e": {}}})",
        "row");
    const Ref<Object> b = row->Find("b"), x = row->Find("b/x"), d = row->Find("d"), y = row->Find("d/y");
    // A child before its parent, and a parent before its child.
    for (Object* doomed : {x.Get(), b.Get(), d.Get(), y.Get(), row->Find("e").Get()}) doomed->Destroy();
    RunFrames();
    EXPECT_FALSE(b || x || d || y);
    std::vector<std::string> left;
    for (Object& child : row->children()) left.push_back(child.name());
    EXPECT_THAT(left, ElementsAre("a", "c"));
    EXPECT_EQ(row->Find("c")->siblingIndex(), 1);
}

TEST_F(SceneTest, ChildrenKeepTheirOrderAndActivityThroughManyMovesBetweenLongLists) {
    // Moves of every kind between two long lists, read only now and then, against lists kept alongside;
    // some children are hidden or shown again on the way, which their parent notes for each.
    const Ref<Object> lists[] = {Object::Create("left"), Object::Create("right")};
    std::vector<Ref<Object>> expected[2];
    for (int i = 0; i < 300; ++i) expected[i % 2].push_back(Object::Create(std::to_string(i), lists[i % 2]));
    // The parent's bits for the first places say what its bytes say, empty places and the end included.
    const auto checkBits = [&](int list) {
        // The bytes may still contain empty places here, since the children have not been read
        // yet. Places past the end of the bytes must give 0 bits.
        const std::span<const std::uint8_t> bytes = PaintWalk::ChildrenActive(*lists[list]);
        const std::uint64_t bits = PaintWalk::FirstChildrenActive(*lists[list]);
        for (std::size_t i = 0; i < PaintWalk::kActiveBits; ++i)
            ASSERT_EQ((bits >> i) & 1, i < bytes.size() && bytes[i] ? 1u : 0u) << "place " << i;
    };
    const auto check = [&](int list) {
        checkBits(list);
        std::vector<Object*> found;
        for (Object& child : lists[list]->children()) found.push_back(&child);
        checkBits(list);
        // Reading the children closed their empty places.
        const std::span<const std::uint8_t> active = PaintWalk::ChildrenActive(*lists[list]);
        // An ASSERT inside a lambda leaves only that lambda, so the test itself goes on after a
        // failed check. The sizes come first because the loop indexes the other two lists by the
        // places found.
        ASSERT_EQ(found.size(), expected[list].size());
        ASSERT_EQ(active.size(), found.size());
        for (std::size_t i = 0; i < found.size(); ++i) {
            ASSERT_EQ(found[i], expected[list][i].Get()) << "place " << i;
            ASSERT_EQ(found[i]->siblingIndex(), static_cast<int>(i));
            ASSERT_EQ(static_cast<bool>(active[i]), found[i]->activeSelf()) << "place " << i;
        }
    };
    RandomGenerator draws(7);
    for (int step = 0; step < 3000; ++step) {
        // The upper end of an integer Range is left out: this gives 0 or 1, and the switch below
        // gets 0 to 3.
        const int from = draws.Range(0, 2);
        std::vector<Ref<Object>>& own = expected[from];
        if (own.empty()) continue;
        const auto place = own.begin() + draws.Range(0, static_cast<int>(own.size()));
        // Copied before the erase below, which would leave the iterator pointing at another child
        // or past the end.
        const Ref<Object> child = *place;
        if (draws.Range(0, 3) == 0) child->SetActive(!child->activeSelf());
        own.erase(place);
        switch (draws.Range(0, 4)) {
            case 0: // to the end of the other list
            case 1:
                child->SetParent(lists[1 - from]);
                expected[1 - from].push_back(child);
                break;
            case 2: { // to another place in its own list
                // The child is already out of own, so with n children left there are n + 1 places,
                // the end included. With 3 left, to runs from 0 to 3, and the sibling index means
                // the same place as the insert.
                const int to = draws.Range(0, static_cast<int>(own.size()) + 1);
                child->SetSiblingIndex(to);
                own.insert(own.begin() + to, child);
                break;
            }
            default: // to the end of its own list, by way of the top of the scene
                child->SetParent({});
                child->SetParent(lists[from]);
                own.push_back(child);
        }
        // Reading the children closes their empty places, so checking after every move would keep
        // gaps from piling up. This way up to 97 steps pass between checks.
        if (step % 97 == 0) {
            for (int list : {0, 1}) check(list);
        }
    }
    for (int list : {0, 1}) check(list);
    // A list that becomes shorter than the bits, leaving empty places in them.
    while (expected[0].size() > 10) {
        expected[0][3]->SetParent({});
        expected[0].erase(expected[0].begin() + 3);
    }
    // The bits are compared before the children are read, so the places emptied above are still
    // there for the first comparison.
    check(0);
}

TEST_F(SceneTest, StepsKeepTheOrderOfEnablingThroughLongChurn) {
    // Components leave and come back in numbers between frames, as pooled clones do, against a list of the
    // enabled ones in the order they were enabled.
    std::vector<Ref<Witness>> all;
    for (int i = 0; i < 60; ++i) all.push_back(Make(std::to_string(i)));
    std::vector<std::string> expected;
    for (const Ref<Witness>& witness : all) expected.push_back(witness->object().name() + ".frame");
    RandomGenerator draws(11);
    for (int frame = 0; frame < 200; ++frame) {
        for (int change = draws.Range(0, 40); change > 0; --change) {
            Witness& witness = *all[draws.Range(0, static_cast<int>(all.size()))];
            const std::string call = witness.object().name() + ".frame";
            // A component that is disabled and enabled again between two frames loses its old turn
            // and goes to the end, which the model copies by erasing and appending. Names are
            // unique, so the erase removes one entry.
            witness.SetEnabled(!witness.enabled());
            if (witness.enabled()) {
                expected.push_back(call);
            } else {
                std::erase(expected, call);
            }
        }
        // Drops the enable and disable calls made by the changes, leaving those of the coming
        // frame.
        Calls();
        RunFrames();
        std::vector<std::string> frames;
        std::ranges::copy_if(Calls(), std::back_inserter(frames),
                             [](const std::string& call) { return call.ends_with(".frame"); });
        ASSERT_EQ(frames, expected) << "frame " << frame;
    }
}

TEST_F(SceneTest, AnExceptionIsReportedOnceAndLeavesTheOthersRunning) {
    Make("bad")->onCall = [](const std::string& call) {
        if (call == "fixed") throw std::runtime_error("oops");
    };
    Make("good");
    RunFrames(3);
    EXPECT_EQ(std::ranges::count(Calls(), "good.fixed"), 3);
    // The fault occurs in each of the three frames and is counted each time, but the list of
    // messages holds it once. A fault in one step does not stop bad from being stepped again in
    // the next frame.
    EXPECT_EQ(Errors::Count(), 3);
    EXPECT_THAT(Errors::Take(), ElementsAre("bad (Witness): oops"));
}

TEST_F(SceneTest, LoadingASceneKeepsOnlyWhatAskedToStay) {
    Resources::Put("scenes/next.json", R"({"children": {"new": {"Witness": {}}}})");
    const Ref<Witness> gone = Make("gone");
    const Ref<Witness> kept = Make("kept");
    kept->object().KeepAcrossScenes();

    Scene::Load("missing");
    RunFrames();
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("scenes/missing.json")));
    // A scene that cannot be loaded must leave the current one standing, with objects that did not
    // ask to stay still in it.
    EXPECT_TRUE(gone);

    Scene::Load("next");
    RunFrames();
    EXPECT_FALSE(gone);
    EXPECT_THAT(Scene::FindComponents<Witness>(),
                ElementsAre(kept, Scene::Find("new")->GetComponent<Witness>()));
}

TEST_F(SceneTest, TimeScaleZeroStopsOnlyTheFixedStepsAndAStallIsNotMadeUpFor) {
    Make("a");
    Time::SetTimeScale(0.0f);
    RunFrames();
    EXPECT_THAT(Calls(), ElementsAre("a.create", "a.enable", "a.start", "a.frame", "a.late"));

    Time::SetTimeScale(1.0f);
    // An hour would hold 180000 fixed steps, of which only 12 are run. The real clock still takes
    // the whole hour, on top of the 0.02 s of the frame before.
    Loop::RunFrame(3600.0);
    EXPECT_EQ(Time::fixedStepCount(), 12);
    EXPECT_DOUBLE_EQ(Time::realtime(), 3600.02);
}

TEST_F(SceneTest, ClocksAreExactAfterThirtyDays) {
    // 2592000 seconds at four frames each. A frame of 0.25 s holds 12.5 fixed steps, so the half
    // step left over must carry into the next frame for a second to give exactly 50. The total of
    // 129600000 steps still fits an int.
    constexpr int kSeconds = 30 * 24 * 3600;
    for (int frame = 0; frame < kSeconds * 4; ++frame) Loop::RunFrame(0.25);
    EXPECT_EQ(Time::time(), kSeconds);
    EXPECT_EQ(Time::fixedStepCount(), kSeconds * 50);
    RunFrames();
    // 0.02 has no exact binary form, hence the tolerance. A float this large moves in steps of
    // 0.25 and would lose the fixed step altogether.
    EXPECT_NEAR(Time::fixedTime() - kSeconds, 0.02, 1e-9);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlacementUnlessToldOtherwise) {
    const Ref<Object> parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    const Ref<Object> child = Build(R"({"position": [14, 0, 0]})");
    child->SetParent(parent);
    // The child lies 4 along x from its parent. Undoing the quarter turn makes that 4 along z, and
    // undoing the scale of 2 leaves (0, 0, 2). Its own turn becomes -90 degrees, read as 270, and
    // its scale 1 / 2.
    EXPECT_LT(Distance(child->transform().localPosition(), Vector3(0, 0, 2)), 1e-4f);
    EXPECT_LT(Distance(Vector3(child->transform().LocalToWorld()[3]), Vector3(14, 0, 0)), 1e-4f);
    EXPECT_NEAR(child->transform().localEulerAngles().y, 270.0f, 1e-3f);
    EXPECT_EQ(child->transform().localScale(), Vector3(0.5f));
    EXPECT_THROW(parent->SetParent(child), std::logic_error);

    child->SetParent({}, Keep::Local);
    // Keep::Local leaves the local numbers alone, so with no parent they become the world values,
    // the turn of 270 and the scale of 0.5 included.
    EXPECT_LT(Distance(child->transform().position(), Vector3(0, 0, 2)), 1e-4f);
    EXPECT_EQ(child->transform().parent(), nullptr);

    // A grandchild's world values go up through whichever parent its parent has now.
    const Ref<Object> grandchild = Object::Create("Grandchild", child);
    grandchild->transform().SetLocalPosition({0, 0, 1});
    child->SetParent(parent, Keep::Local);
    EXPECT_EQ(grandchild->transform().parent()->parent(), &parent->transform());
    // The child's turn and scale cancel its parent's, 90 + 270 degrees and 2 * 0.5, so the
    // grandchild's offset of 1 along z is simply added to (14, 0, 0).
    EXPECT_LT(Distance(grandchild->transform().position(), Vector3(14, 0, 1)), 1e-4f);
}

TEST_F(SceneTest, KeptWorldValuesFollowEveryChangeAboveThem) {
    // A small tree, its world values asked after changes of every kind, and checked to the bit against values
    // worked out afresh from the local ones.
    RandomGenerator draws(11);
    std::vector<Ref<Object>> tree{Object::Create("0")};
    // The parent is drawn from the objects made before, so the tree starts without loops and all
    // of it hangs from "0".
    for (int i = 1; i < 12; ++i) tree.push_back(Object::Create(std::to_string(i), tree[draws.Range(0, i)]));
    const auto anyVector = [&] {
        return Vector3(draws.Range(-4.0f, 4.0f), draws.Range(-4.0f, 4.0f), draws.Range(-4.0f, 4.0f));
    };
    const auto check = [&](int step) {
        for (const Ref<Object>& object : tree) {
            const Transform& place = object->transform();
            std::vector<const Transform*> line;
            // Lists the transforms from the top down to this one. The products below must be taken
            // in that order: turns do not commute, and float products grouped otherwise can differ
            // in the last bits.
            for (const Transform* at = &place; at; at = at->parent()) line.insert(line.begin(), at);
            Quaternion rotation = line.front()->localRotation();
            Vector3 scale = line.front()->localScale();
            for (std::size_t i = 1; i < line.size(); ++i) {
                rotation = rotation * line[i]->localRotation();
                scale = scale * line[i]->localScale();
            }
            // The position goes through the parent's whole matrix, so a stretch above it that is
            // not uniform takes part as well.
            const Vector3 position = place.parent() ? place.parent()->TransformPoint(place.localPosition())
                                                    : place.localPosition();
            const std::string where = "object " + object->name() + ", step " + std::to_string(step);
            const auto together = [&] {
                const Transform::WorldPlacement world = place.worldPlacement();
                ASSERT_EQ(world.position, position) << where;
                ASSERT_EQ(world.rotation, rotation) << where;
                ASSERT_EQ(world.scale, scale) << where;
            };
            // Asked together before or after one by one, as each way keeps the values for the other.
            if (step % 2 == 0) together();
            ASSERT_EQ(place.position(), position) << where;
            ASSERT_EQ(place.rotation(), rotation) << where;
            ASSERT_EQ(place.worldScale(), scale) << where;
            if (step % 2 == 1) together();
        }
    };
    for (int step = 0; step < 400; ++step) {
        Transform& place = tree[draws.Range(0, static_cast<int>(tree.size()))]->transform();
        switch (draws.Range(0, 7)) {
            case 0: place.SetLocalPosition(anyVector()); break;
            case 1: place.SetPosition(anyVector()); break;
            case 2: place.SetLocalEulerAngles(anyVector() * 40.0f); break;
            case 3: place.SetRotation(Euler(anyVector() * 40.0f)); break;
            case 4: place.SetLocalScale(Vector3(draws.Range(0.5f, 2.0f))); break;
            case 5: place.SetWorldScale(Vector3(draws.Range(0.5f, 2.0f))); break;
            default: { // under another object, or at the top
                const Ref<Object> adopter = tree[draws.Range(0, static_cast<int>(tree.size()))];
                const Keep keep = draws.Range(0, 2) ? Keep::World : Keep::Local;
                // An adopter below the object would close a loop, which SetParent refuses with an
                // exception, so the object goes to the top instead.
                if (!adopter->IsUnder(place.object()))
                    place.object().SetParent(adopter, keep);
                else
                    place.object().SetParent({}, keep);
            }
        }
        // Asked only now and then, so that some changes pile up over positions that were kept.
        if (draws.Range(0, 3) == 0) check(step);
    }
    // Makes sure that changes after the last random check are looked at too.
    check(400);
}

TEST_F(SceneTest, ATurnOrStretchKeepsItsOwnWorldPositionButNotItsChildrens) {
    // Each way to turn or stretch, once over a kept world position and once over one that a move above has
    // left behind; the child's goes through the turn and must follow it.
    const std::vector<std::function<void(Transform&)>> turns{
        [](Transform& place) { place.SetLocalEulerAngles(Vector3(0, 90, 0)); },
        [](Transform& place) { place.SetRotation(Euler(20, 0, 70)); },
        [](Transform& place) { place.SetLocalScale(Vector3(2.5f)); },
        [](Transform& place) { place.SetWorldScale(Vector3(3, 1, 0.5f)); },
    };
    const auto fresh = [](const Transform& place) {
        return place.parent()->TransformPoint(place.localPosition());
    };
    for (std::size_t way = 0; way < turns.size(); ++way) {
        const Ref<Object> top =
            Build(R"({"position": [3, 1, -2], "rotation": [10, 35, 0], "scale": [1.3, 0.7, 2]})");
        const Ref<Object> turned = Build(R"({"position": [0.1, 5, 0.7]})");
        const Ref<Object> child = Build(R"({"position": [-1.7, 0.3, 2.9]})");
        turned->SetParent(top, Keep::Local);
        child->SetParent(turned, Keep::Local);
        Transform& place = turned->transform();
        const Transform& below = child->transform();

        // Besides checking, this read makes the object keep its world position, so the turn that
        // follows meets a kept value. The child's is read next for the same reason.
        ASSERT_EQ(place.position(), fresh(place));
        const Vector3 childBefore = below.position();
        turns[way](place);
        EXPECT_EQ(place.position(), fresh(place)) << way;
        EXPECT_NE(below.position(), childBefore) << way;
        EXPECT_EQ(below.position(), fresh(below)) << way;

        // Leaves the kept positions out of date. The turn keeps its own position only if that is
        // current, and must not pass an old one off as valid.
        top->transform().SetLocalPosition({-6, 2, 4});
        turns[way](place);
        EXPECT_EQ(place.position(), fresh(place)) << way;
        EXPECT_EQ(below.position(), fresh(below)) << way;
    }
}

TEST_F(SceneTest, WorldPlacementMatchesTheSeparateWorldValuesToTheBit) {
    // Turns about different axes do not commute, and odd scales round, so any change of order shows.
    const Ref<Object> top =
        Build(R"({"position": [3, 1, -2], "rotation": [10, 35, 0], "scale": [1.3, 0.7, 2]})");
    const Ref<Object> middle = Build(R"({"position": [0.1, 5, 0.7], "rotation": [0, 0, 73], "scale": 0.9})");
    const Ref<Object> bottom =
        Build(R"({"position": [-1.7, 0.3, 2.9], "rotation": [41, -12, 7], "scale": 3})");
    middle->SetParent(top, Keep::Local);
    bottom->SetParent(middle, Keep::Local);
    for (const Ref<Object>& object : {top, middle, bottom}) {
        const Transform& place = object->transform();
        // Asked before the separate values, so it cannot lean on what those calls would have kept
        // for this object.
        const Transform::WorldPlacement world = place.worldPlacement();
        EXPECT_EQ(world.position, place.position());
        EXPECT_EQ(world.rotation, place.rotation());
        EXPECT_EQ(world.scale, place.worldScale());
    }
}

// An unturned transform's matrix is written out rather than worked out from its rotation. It must agree with
// the worked out one to the bit, the signs of the zeros that a negative scale makes included: they reach the
// products below it.
TEST_F(SceneTest, AnUnturnedLocalMatrixIsTheTurnedFormsToTheBit) {
    // The second scale has a negative, a positive and a negative zero part. Times -2, the axis (1,
    // 0, 0) becomes (-2, -0, -0), so the zeros off the diagonal take the sign of the scale.
    for (const Vector3& scale : {Vector3(1.0f), Vector3(-2.0f, 0.5f, -0.0f)}) {
        const Ref<Object> object = Build(R"({"position": [1.5, -2, 3]})");
        object->transform().SetLocalScale(scale);
        const glm::mat3 axes = glm::mat3_cast(object->transform().localRotation());
        const Matrix4 expected(Vector4(axes[0] * scale.x, 0.0f), Vector4(axes[1] * scale.y, 0.0f),
                               Vector4(axes[2] * scale.z, 0.0f), Vector4(1.5f, -2.0f, 3.0f, 1.0f));
        const Matrix4 local = object->transform().LocalMatrix();
        // Compares bytes because == treats 0 and -0 as equal and would miss a wrong sign.
        EXPECT_EQ(std::memcmp(&local, &expected, sizeof local), 0) << scale.x;
    }
}

} // namespace
} // namespace halvek
