/*
 * Follows ExploreManager from spending a ticket to recruiting a character it found. An exploration
 * fills two slots, and Slots copies their state into plain tuples so that it can be compared
 * across a launch. Free attempts can fail by chance, so tests that need refusals explore again
 * until they have them.
 */
#include "game/meta/explore/explore_manager.h"
#include "support/journey_test.h"

namespace halvek {
namespace {

class ExploreTest : public JourneyTest {
protected:
    void SetUp() override {
        JourneyTest::SetUp();
        ReachPlayerLevel(5);
        RunFrames(1);
    }

    static int tickets() { return ExploreManager::exploreTicketCount().Value(); }

    static std::vector<std::tuple<int, int, bool>> Slots() {
        std::vector<std::tuple<int, int, bool>> slots;
        for (const auto& result : ExploreManager::exploreResults()) {
            slots.emplace_back(result->characterID(), result->remainCount(), result->isRecruited());
        }
        return slots;
    }

    /// Explores until the first slot has refused both free attempts.
    static void GetRefused() {
        // The second attempt is made only after the first is refused, and a success at either one
        // explores afresh. The loop therefore ends with slot 0 still unrecruited.
        do {
            ExploreManager::ProcessExplore();
        } while (ExploreManager::ReqRecruit(0) || ExploreManager::ReqRecruit(0));
    }
};

TEST_F(ExploreTest, NewResultsAndFailedAttemptsSurviveAKill) {
    ASSERT_TRUE(ExploreManager::ReqExplore());
    auto slots = Slots();
    ASSERT_EQ(slots.size(), 2u);
    Launch();
    EXPECT_EQ(Slots(), slots);
    EXPECT_EQ(tickets(), 2);

    GetRefused();
    slots = Slots();
    Launch();
    EXPECT_EQ(Slots(), slots);
}

TEST_F(ExploreTest, PayingRecruitsOnceEvenAfterRefusals) {
    GetRefused();
    EXPECT_FALSE(ExploreManager::ReqRecruit(0));
    UserManager::AddUserGem(-UserManager::userGem().Value());
    EXPECT_FALSE(ExploreManager::ReqRecruitNow(0));

    const int characterId = ExploreManager::exploreResults()[0]->characterID();
    const int price = Unit::GetCharacterData(characterId)->scoutPrice();
    // Twice the price is granted so that a second charge would show: exactly one price must be
    // left at the end.
    UserManager::AddUserGem(2 * price);
    const auto unit = ExploreManager::ReqRecruitNow(0);
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->characterID(), characterId);
    EXPECT_FALSE(ExploreManager::ReqRecruitNow(0));
    // There are two slots, so index 2 lies just past the last one and is refused.
    EXPECT_FALSE(ExploreManager::ReqRecruitNow(2));
    EXPECT_EQ(UserManager::userGem().Value(), price);
}

TEST_F(ExploreTest, AClockSetBackReadiesTheVideoButMakesNoTicket) {
    while (ExploreManager::ReqExplore()) {
    }
    EXPECT_TRUE(ExploreManager::ReqAdExplore());
    RunFrames(1);
    EXPECT_FALSE(ExploreManager::ReqAdExplore());

    PassTime(TimeSpan::FromHours(-5));
    EXPECT_TRUE(ExploreManager::isReadyAdExplore().Value());
    // The clock is back where it stood before the change, so no time has been gained and no ticket
    // is due.
    PassTime(TimeSpan::FromHours(5));
    EXPECT_EQ(tickets(), 0);
    PassTime(TimeSpan::FromHours(7));
    EXPECT_EQ(tickets(), 2);
    // Nearly a full interval remains, so the two tickets used up the elapsed time without a rest.
    EXPECT_NEAR(ExploreManager::ticketGenRemainTIme().Value(), ExploreManager::TICKET_GEN_SECONDS, 1.0);
}

} // namespace
} // namespace halvek
