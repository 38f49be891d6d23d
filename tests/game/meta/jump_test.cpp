/*
 * Checks how JumpManager regenerates tickets over time, fills the stock when its maximum grows,
 * and keeps a ticket when a jump is refused. Stock and cool-down are both driven by options, which
 * the tests change directly or through research.
 */
#include "game/meta/jump/jump_manager.h"
#include "game/stage/flow/game_scene.h"
#include "support/journey_test.h"

namespace halvek {
namespace {

class JumpTest : public JourneyTest {
protected:
    static constexpr int kTicketResearch = 301;

    void SetUp() override {
        JourneyTest::SetUp();
        ReachPlayerLevel(3);
        GameScene::onStartGame.Call();
        RunFrames(1);
    }

    static int tickets() { return JumpManager::jumpTicket().Value(); }
};

TEST_F(JumpTest, WholeCooldownsMakeTicketsAndTheRestIsLost) {
    EXPECT_TRUE(JumpManager::isOpened().Value());
    EXPECT_EQ(tickets(), 1) << "a stamp that was never set fills the stock";

    // Raises the maximum from 1 to 5, leaving room for the tickets made below.
    OptionList::AddOption(OPTION::SKIP_STAGE_MAX_COUNT, 4.0f);
    const float cooltime = JumpManager::jumpCooltime().Value();
    // Two whole cool-downs turn 1 ticket into 3. The remaining half is dropped, so the next wait
    // is a full one.
    PassTime(TimeSpan::FromSeconds(2.5 * cooltime));
    EXPECT_EQ(tickets(), 3);
    EXPECT_NEAR(JumpManager::jumpTicketGenRemainTime(), cooltime, 1.0f);

    PassTime(TimeSpan::FromDays(-3));
    EXPECT_EQ(tickets(), 3);
    PassTime(TimeSpan::FromSeconds(cooltime + 1));
    EXPECT_EQ(tickets(), 4) << "a clock set back restarts the cool-down";

    // Brings the cool-down to zero. With 4 of 5 tickets in stock, the maximum is not what holds
    // regeneration back.
    OptionList::AddOption(OPTION::SKIP_STAGE_COOLTIME, -cooltime);
    PassTime(TimeSpan::FromHours(1));
    EXPECT_EQ(tickets(), 4) << "no cool-down, no regeneration";
}

TEST_F(JumpTest, ResearchingTheMaximumGivesATicketAtOnce) {
    UserManager::AddUserGem(10'000);
    ASSERT_TRUE(UserManager::ReqLabLevelUp(kTicketResearch));
    EXPECT_EQ(JumpManager::jumpTicketMax().Value(), 2);
    EXPECT_EQ(tickets(), 2);
}

TEST_F(JumpTest, ARefusedJumpKeepsItsTicket) {
    EXPECT_FALSE(JumpManager::ReqJump()) << "at the top stage";
    // Going back takes the player off the top stage, so the next refusal has another cause.
    UserManager::ReturnStage(UserManager::GetReturnInfo());
    EXPECT_FALSE(JumpManager::ReqJump()) << "without a play scene";
    EXPECT_EQ(tickets(), 1);
}

} // namespace
} // namespace halvek
