/*
 * Checks when preferences reach the disk and what happens while they cannot. The tests set values,
 * then run frames, pause or quit the loop, and compare what a fake disk holds. That disk counts
 * its writes and can be made full.
 */
#include "engine/storage/preferences.h"

#include "support/engine_test.h"
#include "support/fake_platform.h"

namespace halvek {
namespace {

class PreferencesTest : public EngineTest {
protected:
    FakePlatform _platform;
    FakeDisk& _disk = _platform.disk;
};

TEST_F(PreferencesTest, WritesReachTheFileBetweenFramesAtMostFourTimesASecond) {
    for (int frame = 0; frame < 100; ++frame) {
        const int writesBefore = _disk.writeCount;
        Preferences::SetInt("frame", frame);
        ASSERT_EQ(_disk.writeCount, writesBefore);
        RunFrames();
    }
    EXPECT_EQ(_disk.writeCount, 8);

    // Pausing must store the pending value at once, and that is the ninth write counted below.
    Loop::SetPaused(true);
    EXPECT_EQ(_disk.stored, (PreferenceTable{{"frame", 99}}));

    Preferences::SetInt("frame", 99);
    RunSeconds(1);
    EXPECT_EQ(_disk.writeCount, 9) << "an unchanged value is not written";

    // Both changes are still pending at Quit, which has to store their joint result: the frame
    // gone and the name there.
    Preferences::DeleteAll();
    Preferences::SetString("name", "Pip");
    Loop::Quit();
    EXPECT_EQ(_disk.stored, (PreferenceTable{{"name", "Pip"}}));
}

TEST_F(PreferencesTest, AFailedWriteIsReportedOnceAndTriedAgain) {
    _disk.isFull = true;
    Preferences::SetInt("gold", 5);
    RunSeconds(2);
    // The value stays pending for two seconds of failed tries, which together may give only one
    // error.
    EXPECT_EQ(Errors::Count(), 1);
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("disk is full")));

    _disk.isFull = false;
    // No setter is called again, so the value must have been kept, and 0.3 s leaves room for one
    // quarter-second wait.
    RunSeconds(0.3);
    EXPECT_EQ(_disk.stored, (PreferenceTable{{"gold", 5}}));
}

TEST_F(PreferencesTest, AnUnreadableEntryIsNotReplacedUntilItsCopyIsMade) {
    Preferences::SetString("units", "garbled");
    Preferences::Flush();
    _disk.isFull = true;
    Preferences::KeepAside("units cannot be read");
    // The copy has to hold the garbled text, so while the disk refuses the copy, this new value
    // must wait too.
    Preferences::SetString("units", "default");
    RunSeconds(1);
    _disk.isFull = false;
    RunSeconds(1);

    EXPECT_THAT(_disk.asideCopies, testing::ElementsAre(PreferenceTable{{"units", "garbled"}}));
    EXPECT_EQ(_disk.stored, (PreferenceTable{{"units", "default"}}));
    EXPECT_THAT(Errors::Take(), testing::Contains("units cannot be read"));
}

TEST_F(PreferencesTest, EveryChangeOfWhatTheStoreHoldsMovesItsCountOn) {
    Preferences::SetInt("gold", 5);
    // The order counts: gold holds 5, so 6 is a change, and it is still there to delete. DeleteAll
    // then finds gold already gone and must move the count all the same.
    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"a new value", [] { Preferences::SetInt("gold", 6); }},
        {"a deleted entry", [] { Preferences::DeleteKey("gold"); }},
        {"an emptied store", [] { Preferences::DeleteAll(); }},
        {"a closed file", [] { Preferences::Close(); }},
    };
    for (const auto& [change, make] : changes) {
        const std::uint64_t before = Preferences::ChangeCount();
        make();
        EXPECT_GT(Preferences::ChangeCount(), before) << change;
    }
}

} // namespace
} // namespace halvek
