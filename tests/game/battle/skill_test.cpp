/*
 * Runs the skills of party members and checks their cooldowns, their remaining uses and the
 * messages sent to their buttons. SetUp stores the skill table and templates before loading them,
 * registers the button listener and assembles the party. Teach then gives a member a skill, which
 * announces itself through OnSkillInit. The callback kept from that message is how the tests press
 * a button, so a skill has to be taught before the first press.
 */
#include "support/party_fixture.h"

#include "game/battle/skill_base.h"
#include "game/data/tables/active_skill.h"

namespace halvek {
namespace {

using testing::ElementsAre;

/// Writes down what the skills' buttons are told.
struct SkillButtons : GameControlListener {
    void OnSkillInit(int, const Handler<void(Ref<Object>)>& callback, bool, float remaining, float) override {
        press = callback;
        news.push_back(Format("init {0}", RoundToInt(remaining)));
    }
    void OnSkillActive(int, bool enable) override { news.push_back(enable ? "ready" : "spent"); }
    void OnSkillUsed(int) override { news.push_back("used"); }
    void OnSkillToggled(int, bool toggled) override { news.push_back(toggled ? "on" : "off"); }

    Handler<void(Ref<Object>)> press;
    std::vector<std::string> news;
};

class SkillTest : public PartyTest {
protected:
    static constexpr int kPlain = 1, kToggle = 2, kColdStart = 3;

    void SetUp() override {
        PartyTest::SetUp();
        Resources::Put("data/Skills.json", R"([{"Id": 1, "BaseCoolDown": 20},
            {"Id": 2, "BaseCoolDown": 20, "UseToggleAction": true},
            {"Id": 3, "BaseCoolDown": 20, "InitialCoolDownActivated": true}])");
        ActiveSkill::Load("Skills.json");
        for (const auto& [id, uses] : {std::pair{kPlain, 2}, {kToggle, 1}, {kColdStart, 1}}) {
            Resources::Put(Format("templates/GameResource/ActiveSkill/{0}.json", id),
                           R"({"SkillBase": {"Count": )" + std::to_string(uses) + "}}");
        }
        controller->AddListener(buttons);
        Enlist(kScout, 1);
        Field(kRecruit);
    }

    // The table is reached through static calls and would outlast the test, so the ordinary one is
    // loaded again.
    void TearDown() override { ActiveSkill::Load("ActiveSkillTable.json"); }

    SkillBase& Teach(int skillId, int member = 0) {
        GameCharacter& character = *party->GetCharacters().at(member);
        character.InitSkill(skillId, character.object());
        return *character.ActiveSkill();
    }

    SkillButtons buttons;
};

TEST_F(SkillTest, ASkillHoldsUpTheOthersCoolsDownFasterWhileReducedAndRunsOut) {
    // The other member is taught first because a later announcement replaces the kept callback:
    // press must end up belonging to the plain skill.
    const SkillBase& other = Teach(kToggle, 1);
    SkillBase& skill = Teach(kPlain);
    buttons.press({});
    // This press falls into the cooldown and is refused without news, so one of the two uses is
    // still there.
    buttons.press({});
    EXPECT_EQ(skill.RemainCount(), 1);
    EXPECT_EQ(other.RemainCoolTime(), G::GameSettings().SkillGlobalCoolDown);

    skill.SetCoolDownReduce(3, 6);
    skill.SetCoolDownReducePlus(3);
    RunSeconds(4);
    // 20 less 4 seconds of ordinary cooling is 16, and the two reductions take 9 more, which
    // leaves about 7. The tolerance absorbs the frame steps.
    EXPECT_NEAR(skill.RemainCoolTime(), 20 - 4 - 6 - 3, 0.1f);
    // A reduction of 99 exceeds what is left, so the first pass can spend the last use. The second
    // pass finds no use left and adds no news.
    for (int i = 0; i < 2; ++i) {
        skill.SetCoolDownReduce(99);
        buttons.press({});
    }
    EXPECT_EQ(skill.RemainCoolTime(), 0);
    skill.Reinit(true);
    EXPECT_EQ(skill.RemainCount(), 2);
    EXPECT_THAT(buttons.news, ElementsAre("init 0", "init 0", "used", "used", "spent", "ready"));
}

TEST_F(SkillTest, AToggleCoolsDownOnceItIsOffEvenAfterItsLastUse) {
    SkillBase& skill = Teach(kToggle);
    buttons.press({});
    RunSeconds(1.1);
    EXPECT_EQ(skill.RemainCoolTime(), 0);
    // The single use was counted when the toggle went on, yet this press still gets through to
    // switch it off. The cooldown of 20 starts here.
    buttons.press({});
    EXPECT_EQ(skill.RemainCoolTime(), 20);
    EXPECT_THAT(buttons.news, ElementsAre("init 0", "on", "used", "off", "spent"));
}

TEST_F(SkillTest, TaggingOutSettlesAReductionAndTaggingInOffersASummonFirst) {
    SkillBase& skill = Teach(kColdStart);
    skill.SetCoolDownReduce(5, 0);
    // No time passes after the reduction of 5, so tagging out has to settle it at once: the second
    // init reports 20 - 5 = 15.
    skill.TaggedOut();
    GameCharacter& character = *party->GetCharacters().at(0);
    character.SetSummonableCount(2);
    skill.TaggedIn();
    // The press goes to the summon, taking the count from 2 to 1. The skill itself is not used,
    // which is why no "used" follows.
    buttons.press({});
    EXPECT_EQ(character.SummonableCount(), 1);
    EXPECT_FALSE(character.IsSummonable());
    EXPECT_THAT(buttons.news, ElementsAre("init 20", "init 15"));

    // The table has no skill 99, so the character keeps the one it had.
    character.InitSkill(99, character.object());
    EXPECT_EQ(character.ActiveSkillId, kColdStart);
}

} // namespace
} // namespace halvek
