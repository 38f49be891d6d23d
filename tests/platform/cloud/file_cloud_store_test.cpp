/*
 * Checks a cloud store that keeps the backups and leaderboards of several players in one JSON
 * file. Two stores on the same path stand for two players, and damaged files must be refused until
 * they are set aside.
 */
#include "platform/cloud/file_cloud_store.h"

#include "support/engine_test.h"
#include "support/scratch_folder.h"

namespace halvek {
namespace {

using FileCloudStoreTest = EngineTest;

TEST_F(FileCloudStoreTest, PlayersShareTheBoardsButNotTheirBackups) {
    const ScratchFolder folder;
    FileCloudStore mine(folder / "cloud.json", "me");
    FileCloudStore theirs(folder / "cloud.json", "you");
    // The integer is beyond 2^53 and would lose digits as a double, while 2.0 must come back as a
    // double and not as an integer.
    const SavedGame game{
        {"불 속성", std::int64_t{3'155'378'975'999'999'999}}, {"rate", 2.0}, {"on", true}, {"text", ""}};

    mine.WriteSavedGame(game);
    // The best score counts, not the latest: 9 stays although 7 follows.
    for (const int score : {5, 9, 7}) mine.SubmitScore("board", score);
    theirs.SubmitScore("board", 3);

    EXPECT_EQ(mine.ReadSavedGame(), game);
    EXPECT_EQ(theirs.ReadSavedGame(), std::nullopt);
    EXPECT_THAT(mine.ReadScores("board"),
                testing::ElementsAre(testing::Pair("me", 9), testing::Pair("you", 3)));
    EXPECT_ANY_THROW(FileCloudStore(folder / "unmounted/cloud.json", "me").SignIn());
}

TEST_F(FileCloudStoreTest, ADamagedFileIsNeverOverwrittenOnlySetAside) {
    // An empty file, JSON that breaks off, and complete JSON with a number where the backups
    // belong.
    for (const char* damaged :
         {"", R"({"savedGames": {"me": {"gold": 1)", R"({"savedGames": 3, "leaderboards": {}})"}) {
        // A fresh folder each time, so the file set aside is number 1 in every round.
        const ScratchFolder folder;
        FileCloudStore store(folder.Write("cloud.json", damaged), "me");
        EXPECT_ANY_THROW(store.ReadSavedGame());
        // Writing must fail as well, or it would replace what might still be rescued.
        EXPECT_ANY_THROW(store.SubmitScore("board", 1));

        store.SetAsideIfDamaged();
        store.SubmitScore("board", 1);
        EXPECT_EQ(ContentsOfFile(folder / "cloud.json.damaged-1"), damaged);
        EXPECT_THAT(Errors::Take(), testing::Contains(testing::HasSubstr("cloud.json.damaged-1")));
    }
}

} // namespace
} // namespace halvek
