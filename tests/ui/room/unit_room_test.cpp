/*
 * Plays the room screen with a simulated finger: soldiers stand on a floor, team members sit in
 * slots, and a drag can end in a merge, an enlistment, a change of slot or just a new place. Tests
 * set up soldiers through UserManager, drag them with Press, MoveTo and Release, then compare the
 * stored data with the figures on screen. A figure is held by its chest, so finger positions
 * differ from feet positions by kGrip.
 */
#include "engine/widgets/button.h"
#include "foundation/util/rect_extensions.h"
#include "game/stage/feedback/damage_meter.h"
#include "game/stage/flow/game_scene.h"
#include "support/main_screen_test.h"
#include "ui/room/ui_unit_room_hero.h"
#include "ui/room/ui_unit_room_normal.h"

namespace halvek {

namespace {

constexpr int kTinker = 10020111;

/// From a figure's feet to its chest, where the tests hold it.
constexpr Vector2 kGrip{0.0f, 6.0f};

class UnitRoomTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        // The selected type is static and belongs to no single screen, so it is set before Open to
        // make the tests start among the soldiers.
        UIUnitRoomBase::SetSelectedType(ROOM_TYPE::NORMAL);
        Open();
    }

    void Open() {
        Show(R"({"Room": {"base": "Screens/Room/Room"}})");
        // Both start events come after Show, because only a screen that already exists can react
        // to them.
        DataHooks::onStartGame.Call();
        GameScene::onStartGame.Call();
        RunFrames(5);
    }

    static UserManager::Soldier Place(int rank, Vector2 position) {
        const auto soldier = UserManager::AddUnit(HalvekCharNormal::GetRankData(rank)->Key, position, false);
        // The frames give the screen time to build the soldier's figure before a test presses on
        // it or asks for its marks.
        RunFrames(5);
        return soldier;
    }

    // Looked up on every call, since some tests launch and open again, and a kept reference would
    // then belong to the earlier screen.
    UIUnitRoomNormal& Soldiers() const { return *At("Soldiers").GetComponent<UIUnitRoomNormal>(); }
    UITeamSlot& Slot(int index) const { return *At("Team").GetComponent<UITeam>()->slots().at(index); }
    Vector2 SlotCentre(int index) const { return Vector2(Slot(index).transform().position()); }
    static UserManager::Figure Member(int index) { return UserManager::teamNormal()->GetMemberUnit(index); }

    // The soldier must have a figure on the floor: GetUnitUI gives nothing for one in the team,
    // and its result is used here directly.
    bool Wears(const UserManager::Soldier& soldier, std::string_view mark) const {
        return Soldiers().GetUnitUI(soldier)->object().FindDescendant(mark)->activeSelf();
    }

    /// Leaves the finger down, with the soldier's feet at `to`.
    static void Carry(const UserManager::Soldier& soldier, Vector2 to) {
        // Both points are raised by the same kGrip, so the finger's offset cancels out: feet at
        // (0, -60) are pressed at (0, -54), and feet meant for (-25, -50) need the finger at (-25,
        // -44).
        Press(soldier->position() + kGrip);
        MoveTo(to + kGrip);
    }

    // Here `to` is where the finger ends, not the feet. The short move and the frames in between
    // lift the member out of its slot before the real move starts; the finger stays down until
    // Release.
    void DragMember(int slot, Vector2 to) const {
        Press(SlotCentre(slot));
        MoveTo(SlotCentre(slot) - kGrip);
        RunFrames(5);
        MoveTo(to);
        Release();
    }
};

TEST(MergeTargetTest, IsTheFirstOfTheNearestCloserThanTen) {
    const auto at = [](float x) { return std::make_shared<UnitInstance>(1, Vector2(x, 0.0f)); };
    // The limit is strict, so 10.0 drops out, and the tie between 9.99 and -9.99 goes to the
    // earlier entry, index 1.
    const std::vector targets{at(10.0f), at(9.99f), at(-9.99f)};
    EXPECT_EQ(UIUnitInstance::GetMergeTarget(targets, Vector2(0.0f)), targets[1]);
    EXPECT_EQ(UIUnitInstance::GetMergeTarget({targets[0]}, Vector2(0.0f)), nullptr);
}

TEST_F(UnitRoomTest, MarksFollowTheNearestPartnerAndADropMerges) {
    const auto dragged = Place(1, {0, -60}), left = Place(1, {-30, -50}), right = Place(1, {30, -50});
    const auto stranger = Place(2, {-40, -65});

    // The feet end 5 away from `left`, well within the merge distance, and 55 from `right`. The
    // near one becomes Chosen and the far one keeps Partner, so Partner depends on rank and not on
    // distance.
    Carry(dragged, {-25, -50});
    EXPECT_TRUE(Wears(left, "Chosen") && !Wears(left, "Partner") && Wears(right, "Partner"));
    EXPECT_FALSE(Wears(stranger, "Partner"));
    MoveTo(Vector2(25, -50) + kGrip);
    EXPECT_TRUE(Wears(right, "Chosen") && Wears(left, "Partner") && !Wears(left, "Chosen"));

    Release();
    // The two of rank 2 are the stranger and the merged soldier.
    EXPECT_EQ(UserManager::GetUnitRank(2)->amount(), 2);
    EXPECT_FALSE(Wears(left, "Partner"));
    EXPECT_EQ(At("Soldiers/Units").children().size(), 3);
    // Three figures stand on the floor, and the member who is in the team from the start counts as
    // the fourth.
    EXPECT_EQ(TextAt("Capacity/Count"), "4/12");
}

TEST_F(UnitRoomTest, MarksEndWhenAutoMergeTakesTheDraggedSoldier) {
    const auto dragged = Place(1, {0, -60}), taken = Place(1, {-30, -50}), bystander = Place(1, {30, -50});
    Carry(dragged, SlotCentre(3) - kGrip);
    ASSERT_TRUE(Wears(bystander, "Partner") && Slot(3).object().Find("Target")->activeSelf());

    // The merge happens in the data while the finger is still down, so the later Release has no
    // soldier left to drop. The marks must go all the same, on the floor and on the slot.
    UserManager::MergeUnit(dragged, taken);
    RunFrames();
    Release();
    EXPECT_FALSE(Wears(bystander, "Partner"));
    EXPECT_FALSE(Slot(3).object().Find("Target")->activeSelf());
    EXPECT_FALSE(Slot(3).object().Find("Empty/Invite")->activeSelf());
}

TEST_F(UnitRoomTest, ADropOnASlotEnlistsRatherThanMergesAndSendsTheMemberBack) {
    const auto member = std::dynamic_pointer_cast<UnitInstance>(Member(0));
    const auto dragged = Place(2, {10, -60}), partner = Place(2, {30, -50});
    // The partner is moved to the very spot of the drop, so that a merge and an enlistment are
    // both possible and the slot has to win.
    partner->SetPosition(SlotCentre(0) - kGrip);

    Carry(dragged, SlotCentre(0) - kGrip);
    Release();
    EXPECT_EQ(Member(0), dragged);
    // Still two, because an enlisted soldier goes on counting for its rank; a merge would have
    // used both up.
    EXPECT_EQ(UserManager::GetUnitRank(2)->amount(), 2);
    // Enlisting keeps the place where the soldier stood before the drag, not the point where it
    // was dropped.
    EXPECT_LT(glm::length(dragged->position() - Vector2(10, -60)), 0.01f);
    EXPECT_FALSE(Soldiers().GetUnitUI(dragged));

    // Its stored position was the origin, which is off the floor.
    const Rect floor = RectExtensions::GetWorldRect(RectTransform::Of(At("Soldiers/Units")));
    EXPECT_TRUE(Soldiers().GetUnitUI(member) && floor.Contains(member->position()));
}

TEST_F(UnitRoomTest, AMemberDraggedOutStaysMovesOrLeavesAndNeverMerges) {
    const auto member = Member(0);
    Place(1, {0, -55});

    // Three drops in turn: on its own slot, which changes nothing, on an empty slot, which moves
    // it, and on the floor, which takes it out of the team.
    DragMember(0, SlotCentre(0));
    EXPECT_EQ(Member(0), member);
    DragMember(0, SlotCentre(4));
    EXPECT_EQ(Member(4), member);
    EXPECT_EQ(At("Lifted").children().size(), 0);

    DragMember(4, {0, -50});
    EXPECT_EQ(UserManager::teamNormal()->memberCount(), 0);
    EXPECT_EQ(At("Soldiers/Units").children().size(), 2);
    // The finger ends at (0, -50) and the feet at (0, -55), exactly where the other soldier was
    // placed. Two figures remaining there show that no merge took place.
    EXPECT_LT(glm::length(member->position() - Vector2(0, -55)), 0.1f);
}

TEST_F(UnitRoomTest, AHeroChangesSlotsBeforeItsRoomWasEverShown) {
    // Adding a hero to the team switches the screen to the heroes' room, so the test launches
    // again and selects the soldiers' room before opening.
    UserManager::AddTeamMember(UserManager::teamNormal(), 1, UserManager::AddHero(kTinker, Vector2(0.0f)));
    EXPECT_TRUE(IsShown("Heroes") && !IsShown("Soldiers"));

    Launch();
    UIUnitRoomBase::SetSelectedType(ROOM_TYPE::NORMAL);
    Open();
    DragMember(1, SlotCentre(5));
    EXPECT_EQ(UserManager::teamNormal()->GetMemberCharID(5), kTinker);
}

TEST_F(UnitRoomTest, AFigureStopsAtTheEdgeAndIsFoundAgainAfterARestart) {
    const auto soldier = Place(2, {0, -55});
    Carry(soldier, {55.9f, -55});
    EXPECT_FLOAT_EQ(soldier->position().x,
                    RectExtensions::GetWorldRect(RectTransform::Of(At("DragArea"))).xMax());
    // Having been stopped at the edge, the figure must still follow the finger back inside before
    // it is dropped.
    MoveTo(Vector2(20, -55) + kGrip);
    Release();

    Launch();
    Open();
    // The launch loads its own instances, so the soldier is found again through its rank; the old
    // pointer serves only for the position to compare.
    const auto found = UserManager::GetUnitRank(2)->instances().front();
    EXPECT_LT(glm::length(Vector2(Soldiers().GetUnitUI(found)->transform().position()) - soldier->position()),
              0.01f);
}

TEST_F(UnitRoomTest, DotsShowOnlyTheRoomSizeWhileTheTextCountsEverySoldier) {
    const auto count = [this](std::string_view below) {
        int shown = 0;
        for (const Object& dot : At("Dots").children())
            shown += (below.empty() ? dot : *dot.Find(below)).activeInHierarchy();
        return shown;
    };
    EXPECT_EQ(std::pair(count(""), count("On")), std::pair(12, 1));
    // The member in the team and 14 more make 15: the dots stop at 12 while the text goes on
    // counting.
    UserManager::AddUnit(HalvekCharNormal::GetRankData(1)->Key, 14, false);
    EXPECT_EQ(std::pair(count(""), count("On")), std::pair(12, 12));
    EXPECT_EQ(TextAt("Capacity/Count"), "15/12");
}

TEST_F(UnitRoomTest, NoFigureOnTheFloorReachesTheTeamBar) {
    const Rect floor = RectExtensions::GetWorldRect(RectTransform::Of(At("Soldiers/Units")));
    for (int rank = 1; rank <= 11; ++rank) {
        // Just inside the floor's upper edge is as near to the team bar as a soldier gets, and
        // each rank tried must still find no slot there.
        const auto soldier = Place(rank, {0.0f, floor.yMax() - 0.01f});
        EXPECT_FALSE(Soldiers().GetDropSlot(Soldiers().GetUnitUI(soldier))) << "rank " << rank;
    }
}

TEST_F(UnitRoomTest, ThePanelCountsDownEachStepsSummonsAndExplainsASlowdown) {
    EXPECT_FALSE(IsShown("Slowdown"));
    // With the normal step used up, the one summon below counts against the slow step and leaves
    // 4499 of it.
    UnitGenerator::summonCountNormal().SetValue(UnitGenerator::SUMMON_MAX_COUNT_NORMAL);
    RunFrames(2);
    Soldiers().OnClickSummonUnit();
    EXPECT_TRUE(IsShown("Slowdown/Slow") && !IsShown("Slowdown/Final"));
    EXPECT_EQ(TextAt("Today/Value"), "4499");

    UnitGenerator::summonCountSlow().SetValue(UnitGenerator::SUMMON_MAX_COUNT_SLOW);
    RunFrames(2);
    EXPECT_TRUE(IsShown("Slowdown/Final") && !IsShown("Slowdown/Slow"));
    EXPECT_EQ(TextAt("Today/Value"), "0");
}

TEST_F(UnitRoomTest, RefillsStopAtTheMaximumAndTheAutoPlayVideoAfterThreeADay) {
    Show(R"({"Boosts": {"base": "Screens/Room/AutoPlay"}})");
    const auto usable = [this](std::string_view path) {
        return At(path).GetComponent<Button>()->interactable();
    };
    for (int video = 0; video < 3; ++video) UnitGenerator::AddAutoPlayTime(false);
    // Speed-up time is added until it reaches its maximum, which blocks video and gems alike. Auto
    // play has used up only its three videos, so gems must still work there.
    for (int video = 0; video < 5; ++video) {
        UnitGenerator::AddSpeedUpTime(false);
        RunSeconds(1);
    }
    RunFrames(3);
    EXPECT_TRUE(!usable("Auto/Buttons/Video") && usable("Auto/Buttons/Gems"));
    EXPECT_FALSE(usable("Speed/Buttons/Video") || usable("Speed/Buttons/Gems"));
}

TEST_F(UnitRoomTest, ASlotShowsItsMembersShareOfTheDamage) {
    // Two decimals at most and no leading zero: 0.004 is .4%, and 0.00001 is 0.001%, which rounds
    // away and leaves the bare sign.
    const std::pair<float, const char*> cases[] = {
        {0.1234f, "(12.34%)"}, {0.004f, "(.4%)"}, {0.00001f, "(%)"}};
    for (const auto& [share, text] : cases) {
        // Damage adds up across cases, so it is cleared each time; the two amounts then total 1,
        // which makes `share` the member's part as it stands.
        DamageMeterManager::ClearMeters();
        DamageMeterManager::AddDamage(kTinker, 1.0f - share);
        DamageMeterManager::AddDamage(Member(0)->characterID(), share);
        EXPECT_EQ(Slot(0).object().Find("Share")->GetComponent<Label>()->text(), text);
    }
    // The meters are static and would carry this damage into later tests.
    DamageMeterManager::ClearMeters();
}

} // namespace

} // namespace halvek
