/*
 * Checks the mission, achievement, guide and attendance tables: that goals are positive, sub-types
 * fit their kind of event and rewards can be resolved. The fixture loads the four tables before
 * each test body, and the tests share its helpers for rewards and for name and sub-type checks.
 * The guide test also reads the screen templates from the source tree, to compare the guide names
 * they list with the table.
 */
#include "content/content_test.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/halvek_attendance.h"
#include "game/meta/mission/mission_manager.h"
#include "support/test_paths.h"

#include <filesystem>
#include <fstream>
#include <regex>

namespace halvek {
namespace {

class MissionContent : public ContentTest {
protected:
    MissionContent() {
        HalvekDailyMission::LoadTable();
        HalvekGuideMission::LoadTable();
        HalvekAchievement::LoadTable();
        HalvekAttendance::LoadTable();
    }

    // The money is checked even when it is empty, while an empty unit reward is skipped. Callers
    // that need a reward to be present must test that themselves.
    static void ExpectReward(CurrencyAmount money, UnitAmount units = {}) {
        ExpectCurrency(static_cast<int>(money.type()), money.amount());
        if (!units.isEmpty()) ExpectUnit(units.characterID());
    }

    /// The row's sub-type must be one that its kind of event carries.
    template <class Row>
    void ExpectCountable(const Row& row) const {
        SCOPED_TRACE(row.Name);
        ExpectText(row.Name);
        const int subType = row.QuestSubType;
        // Table entries are key and row pairs, hence the second member. The sub-type has to equal
        // the LabOption of some lab row.
        const auto researches = [&](const auto& entry) {
            return static_cast<int>(entry.second->LabOption) == subType;
        };
        switch (row.QuestType) {
            case QUEST_TYPE::STAGE_FIRST_CLEAR:
                // Unlike the cases below, this one has no exemption for 0: the value must be an
                // element in its own right.
                EXPECT_TRUE(IsElement(static_cast<CharacterElement>(subType)));
                break;
            case QUEST_TYPE::UNIT_LEVEL_UP_NORMAL:
                // A sub-type of 0 passes without a lookup; any other value must be an existing id.
                EXPECT_TRUE(!subType || HalvekCharNormal::IsExist(subType));
                break;
            case QUEST_TYPE::UNIT_LEVEL_UP_HERO:
                EXPECT_TRUE(!subType || HalvekCharHero::IsExist(subType));
                break;
            case QUEST_TYPE::UNIT_GET: EXPECT_TRUE(!subType || Unit::GetCharacterData(subType)); break;
            case QUEST_TYPE::OPTION_LEVEL_UP:
                EXPECT_TRUE(!subType || std::ranges::any_of(HalvekLab::Table(), researches));
                break;
            // A kind of event without a case here must leave its sub-type at 0, so a new kind that
            // uses sub-types needs its own case.
            default: EXPECT_EQ(subType, 0);
        }
    }
};

TEST_F(MissionContent, DailyMissionsCanBeFinishedAndEveryVideoPays) {
    ExpectRowsOf<HalvekDailyMission>("HalvekDailyMission");
    for (const auto& [id, row] : HalvekDailyMission::Table()) {
        ExpectCountable(*row);
        // Compares enumerator order, so moving entries in QUEST_TYPE changes which kinds are
        // accepted.
        EXPECT_LT(row->QuestType, QUEST_TYPE::ADD_TEAM_MEMBER) << id;
        EXPECT_GT(row->questCount(), 0) << id;
        for (const CurrencyAmount money : {row->rewardMoney(), row->adRewardMoney()}) {
            EXPECT_FALSE(money.isEmpty()) << id;
            ExpectReward(money);
        }
    }
}

TEST_F(MissionContent, EveryAchievementGrowsAfterAClaim) {
    ExpectRowsOf<HalvekAchievement>("HalvekAchievement");
    for (const auto& [id, row] : HalvekAchievement::Table()) {
        ExpectCountable(*row);
        EXPECT_TRUE(row->QuestType < QUEST_TYPE::UNIT_GET || row->QuestType == QUEST_TYPE::OPTION_LEVEL_UP)
            << id;
        // The smaller of the two must be positive, so both must be: a base of 10 with an addition
        // of 0 gives 0 and fails.
        EXPECT_GT(std::min(row->questCountBase(), row->questCountAdd()), 0) << id;
        // Two booleans that must differ: a row with both rewards fails, and so does a row with
        // neither.
        EXPECT_NE(row->rewardMoney().isEmpty(), row->rewardUnit().isEmpty())
            << "a row shows one reward: " << id;
        ExpectReward(row->rewardMoney(), row->rewardUnit());
    }
}

TEST_F(MissionContent, TheGuideHasNoGapAndItsPointersNameItsSteps) {
    ExpectRowsOf<HalvekGuideMission>("HalvekGuideMission");
    std::set<std::string> names;
    for (const auto& [id, row] : HalvekGuideMission::Table()) {
        names.insert(row->Name);
        // The set grows by one for each new name, so the third row must have id 3. Ids 1, 2, 4
        // fail at 4, and a repeated name at id 3 leaves the size at 2 and fails too.
        EXPECT_EQ(id, std::ssize(names)) << "ids run from 1, and names are distinct";
        ExpectCountable(*row);
        ExpectText(row->Desc);
        EXPECT_GT(row->questCount(), 0) << id;
        for (const int place : {0, 1}) ExpectReward(row->moneyRewards()[place], row->unitRewards()[place]);
    }

    // Missions are the only guide texts that a layout lists in an array.
    const std::regex listed(R"re("(TXT_GUIDE_\w+)"(?=\]|,\s*"TXT_))re");
    // The lookahead leaves the next name unconsumed, so both names in ["TXT_GUIDE_A",
    // "TXT_GUIDE_B"] match: the first by the comma and the text after it, the second by the
    // bracket.
    int found = 0;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(SourcePath("content/templates/Screens"))) {
        if (!file.is_regular_file()) continue;
        std::ifstream stream(file.path());
        const std::string text{std::istreambuf_iterator<char>(stream), {}};
        for (std::sregex_iterator match(text.begin(), text.end(), listed), end; match != end;
             ++match, ++found) {
            EXPECT_TRUE(names.contains((*match)[1])) << (*match)[1] << " in " << file.path();
        }
    }
    // If the pattern matched nothing, the loop would check no name and the test would pass.
    EXPECT_GT(found, 0);
}

TEST_F(MissionContent, AttendanceHasTheSevenDaysThatThePopupLists) {
    ExpectRowsOf<HalvekAttendance>("HalvekAttendance");
    EXPECT_EQ(HalvekAttendance::Table().Keys(), (std::vector{1, 2, 3, 4, 5, 6, 7}));
    for (const auto& [id, row] : HalvekAttendance::Table()) {
        ExpectReward(row->rewardMoney(), row->rewardUnit());
        ExpectReward(row->adRewardMoney(), row->adRewardUnit());
        // The plain reward may hold money, a unit or both, while the video reward below must hold
        // exactly one.
        EXPECT_FALSE(row->rewardMoney().isEmpty() && row->rewardUnit().isEmpty()) << id;
        EXPECT_NE(row->adRewardMoney().isEmpty(), row->adRewardUnit().isEmpty())
            << "a video pays one reward: " << id;
    }
}

} // namespace
} // namespace halvek
