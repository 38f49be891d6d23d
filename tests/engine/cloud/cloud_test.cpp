/*
 * Exercises cloud saving, loading and leaderboards against a fake store. The tests fill the store
 * directly, send a request, let frames run so that the answer arrives, and then compare the local
 * entries or ranks.
 */
#include "engine/cloud/cloud_entry.h"
#include "engine/cloud/leaderboards.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"

namespace halvek {
namespace {

class CloudTest : public EngineTest {
protected:
    // Saves and loads report into the same _result, so only one request may be under way at a
    // time.
    CloudTest() {
        Cloud::onCloudSaveComplete.Add([this](bool succeeded) { _result = succeeded; });
        Cloud::onCloudLoadComplete.Add([this](bool succeeded) { _result = succeeded; });
        Cloud::Initialize(true, true, false);
        RunFrames();
    }

    // Clears the last answer before asking, so an old one cannot pass for the new. If no answer
    // has come after the frames, value() throws and the test fails.
    bool ResultOf(void (*request)()) {
        _result.reset();
        request();
        EXPECT_FALSE(_result) << "answered in the same frame";
        RunFrames();
        return _result.value();
    }

    FakePlatform _platform;
    // Refers into _platform and must therefore be declared after it.
    FakeCloudStore& _store = *_platform.cloud;
    std::optional<bool> _result;
};

TEST_F(CloudTest, ConflictsFollowEachEntrysRuleAndAnUnwrittenEntryLoses) {
    using N = std::int64_t;
    _store.savedGame = {
        {"latest", N{5}}, {"highest", N{5}}, {"lowest", N{5}}, {"date", N{5}}, {"unknown", true}};
    CloudEntry<int> latest("latest", ConflictRule::Latest, 0, 0);
    CloudEntry<int> highest("highest", ConflictRule::Highest, 0, 0);
    CloudEntry<int> lowest("lowest", ConflictRule::Lowest, 0, 0);
    const CloudEntry<DateTime> date("date", ConflictRule::Highest, DateTime::MaxValue, DateTime::MaxValue);
    for (auto* entry : {&latest, &highest, &lowest}) entry->SetValue(3);

    EXPECT_TRUE(ResultOf(&Cloud::Save));
    EXPECT_TRUE(ResultOf(&Cloud::Load));
    // The store held 5 and the game 3: the latest write wins with 3, the highest is 5 and the
    // lowest 3.
    EXPECT_EQ(std::tuple(latest.Value(), highest.Value(), lowest.Value()), std::tuple(3, 5, 3));
    // By its rule the local MaxValue would win, but it was never written, so the stored 5 ticks
    // are taken.
    EXPECT_EQ(date.Value().Ticks(), 5);
    EXPECT_TRUE(_store.savedGame->contains("unknown"));

    _store.failing = {FakeCloudStore::Operation::Save};
    latest.SetValue(9);
    EXPECT_FALSE(ResultOf(&Cloud::Save));
    EXPECT_TRUE(ResultOf(&Cloud::Load));
    EXPECT_EQ(latest.Value(), 3) << "a restore brings back the backup, not the failed attempt";
}

TEST_F(CloudTest, ALoadWithoutAWholeBackupFailsAndChangesNothing) {
    const CloudEntry<std::string> name("name", ConflictRule::Latest, "mine", "");
    const CloudEntry<int> gold("gold", ConflictRule::Latest, 7, 0);
    EXPECT_FALSE(ResultOf(&Cloud::Load));

    // 2^40 does not fit an int, so gold cannot be read. The name alone could be, but must stay as
    // it was.
    _store.savedGame = {{"name", "theirs"}, {"gold", std::int64_t{1} << 40}};
    EXPECT_FALSE(ResultOf(&Cloud::Load));
    EXPECT_EQ(name.Value(), "mine");
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("gold")));
}

TEST_F(CloudTest, ScoresAreRankedWithTiesAndAFailedSubmissionSaysWhy) {
    _store.scoresByBoard[Leaderboards::GetPlatformID("TOTAL_STAGE")] = {{"a", 10}, {"b", 40}, {"c", 30}};
    std::vector<std::string> errors;
    const auto record = [&](bool, const std::string& error) { errors.push_back(error); };
    std::vector<std::pair<std::string, int>> ranks;

    Leaderboards::SubmitScore("TOTAL_STAGE", 30, record);
    Leaderboards::SubmitScore("NO_SUCH_BOARD", 30, record);
    // Asked for in the same frame as the submission, yet the new score must already be in the
    // list.
    Leaderboards::LoadScores("TOTAL_STAGE", [&](const std::vector<LeaderboardScore>& scores) {
        for (const LeaderboardScore& score : scores) ranks.emplace_back(score.userID, score.rank);
    });
    RunFrames();

    EXPECT_THAT(errors, testing::ElementsAre("", testing::HasSubstr("NO_SUCH_BOARD")));
    // The scores 40, 30, 30, 10 rank as 1, 2, 2, 4: a tie shares its rank and the next rank is
    // skipped.
    EXPECT_EQ(ranks, (decltype(ranks){{"b", 1}, {"c", 2}, {Leaderboards::LocalUserID(), 2}, {"a", 4}}));
}

} // namespace
} // namespace halvek
