/*
 * Plays TimeManager through whole launches, from choosing a time source to counting pauses and the
 * time spent in a day. Each launch runs in a child process on a hand-driven device clock and a
 * scratch folder. The folder carries stored values from one launch to the next, but variables
 * changed inside a launch, the device clock among them, do not reach the parent or a later launch.
 * Sources are tried in order: server, script host, device.
 */
#include "framework/time/time_manager.h"

#include "engine/storage/settings.h"
#include "engine/time/wall_clock.h"
#include "framework/time/time_replies.h"
#include "platform/platform_services.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/fake_platform.h"
#include "support/http_test_server.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

class TimeManagerTest : public EngineTest {
protected:
    /// The clock's state is process-long, so every launch gets a process of its own.
    void Launch(const std::function<void()>& play) {
        RunInChildProcess([&] {
            PutEncryptionVector();
            const PlatformServices services({SourcePath("content"), _folder.path(), false});
            Spawn<TimeManager>();
            play();
            Loop::Quit();
        });
    }

    // Moves the device clock and the loop together. Passing the same number twice makes the whole
    // time one long frame.
    void Pass(double seconds, double frame = 0.25) {
        for (; seconds > 0; seconds -= frame) {
            _device.Advance(TimeSpan::FromSeconds(frame));
            Loop::RunFrame(frame);
        }
    }

    /// For what a real socket has to bring: the device clock stands still meanwhile.
    static bool AwaitNetwork(const std::function<bool()>& condition) {
        // Waits for at least 30 seconds of real time before giving up. The loop's own time goes on
        // by a millisecond a round.
        for (int i = 0; i < 30'000 && !condition(); ++i) {
            Loop::RunFrame(0.001);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    const ScratchFolder _folder;
    // The date is in UTC and the offset is nine hours, so local time starts at 23:59, one minute
    // before midnight.
    ManualWallClock _device{DateTime(2030, 3, 1, 14, 59), TimeSpan(9, 0, 0)};
};

TEST_F(TimeManagerTest, FallsFromTheServerToTheScriptHostToTheDevice) {
    Launch([&] {
        HttpTestServer server;
        Settings::Set("time.serverUri", server.Url("/time"));
        Settings::Set("time.scriptHostUri", server.Url("/script"));
        Settings::Set("time.scriptHostAccessKey", "a&b");
        const auto fetchGives = [&](DateTime expected) {
            // One frame of just over ten minutes makes the next fetch due. As the device clock
            // stands still, the time can be compared exactly.
            Loop::RunFrame(601);
            return AwaitNetwork([&] { return TimeManager::Now() == expected; });
        };
        // The year differs from call to call, so an earlier answer cannot pass for a new one.
        const auto answerScriptWith = [&](int year) {
            server.Answer("/script", 200, R"({"day": 2, "month": 1, "year": )" + std::to_string(year) + "}");
        };

        server.Answer("/time", 200, R"({"currentDateTime": "2031-05-06T07:08:09Z"})");
        EXPECT_TRUE(AwaitNetwork(&TimeManager::isSyncedServerTime));
        Pass(1);
        // One second after 07:08:09, moved on by nine hours.
        EXPECT_EQ(TimeManager::LocalNow(), DateTime(2031, 5, 6, 16, 8, 10));
        EXPECT_FALSE(TimeManager::isExpiredServerTime());

        server.Answer("/time", 200, R"({"currentDateTime": "teatime"})");
        answerScriptWith(2032);
        EXPECT_TRUE(fetchGives(DateTime(2032, 1, 2)));
        // Unescaped, the & in the key would end the parameter.
        EXPECT_EQ(server.requested().back(), "/script?key=a%26b");

        // This time the server fails by not answering at all, where before it sent a date that
        // cannot be read.
        server.Hang("/time");
        answerScriptWith(2033);
        EXPECT_TRUE(fetchGives(DateTime(2033, 1, 2)));

        // The body is good but the status is 500, so it must not be used. Year 0 is no valid date
        // either, which leaves only the device.
        server.Answer("/time", 500, R"({"currentDateTime": "2031-05-06T07:08:09Z"})");
        answerScriptWith(0);
        EXPECT_TRUE(fetchGives(_device.UtcNow()));
        RunFrames();
        EXPECT_FALSE(TimeManager::isSyncedServerTime());
        EXPECT_TRUE(TimeManager::isExpiredServerTime());
    });
}

TEST_F(TimeManagerTest, FocusTimeCarriesAcrossLaunchesAndEndsAtLocalMidnight) {
    int days = 0;
    TimeManager::onLocalDayPassed.Set([&] { ++days; });
    Launch([&] {
        Pass(20);
        EXPECT_EQ(days, 1) << "a first run begins a day";
        EXPECT_TRUE(TimeManager::isSyncedServerTime() && !TimeManager::isExpiredServerTime());
    });
    // The parent's clock still stands at 23:59:00, as the first launch moved only its own copy.
    // The second launch therefore begins at 23:59:20.
    _device.Advance(TimeSpan(0, 0, 20));
    Launch([&] {
        Pass(20);
        // The count starts from 0 again, because the first launch raised it in its own process.
        EXPECT_EQ(days, 0);
        EXPECT_NEAR(TimeManager::focusedTimeToday(), 40, 1.5);
        Pass(30);
        EXPECT_EQ(days, 1);
        // The 30 seconds end at 00:00:10, and only the ten since midnight belong to the new day.
        EXPECT_NEAR(TimeManager::focusedTimeToday(), 10, 1.5);
    });
    // The handler refers to a local variable, so it has to go before the test returns.
    TimeManager::onLocalDayPassed.DeleteAll();
}

TEST_F(TimeManagerTest, PausesAreCountedAndALongAbsenceIsATimeOut) {
    Launch([&] {
        std::string events;
        TimeManager::onPauseGame.Add([&] { events += "pause "; });
        TimeManager::onResumeGame.Add([&] { events += "resume "; });
        TimeManager::onTimeOut.Add([&] { events += "timeout "; });
        TimeManager::SetTimeScale(2);
        Pass(5);

        TimeManager::PauseHandler popup;
        popup.Pause();
        // One handler counts once however often it pauses, so the single Resume below is enough.
        popup.Pause();
        Loop::SetPaused(true);
        // Ten minutes away are too short for a time-out.
        Pass(600, 600);
        Loop::SetPaused(false);
        // The application is back, but the popup still holds the game.
        EXPECT_EQ(Time::timeScale(), 0);
        TimeManager::TimeStop(true);
        popup.Resume();
        TimeManager::ResumeGame();
        // TimeStop is separate from the pause count: the pauses are over and the resume event has
        // come, yet time stands until it is lifted. The scale then returns to the 2 set earlier,
        // not to 1.
        EXPECT_EQ(Time::timeScale(), 0);
        TimeManager::TimeStop(false);
        EXPECT_EQ(Time::timeScale(), 2);
        EXPECT_EQ(std::exchange(events, ""), "pause resume ");

        Loop::SetPaused(true);
        // Eight hours away in a single frame bring the time-out, after the resume.
        Pass(8 * 3600, 8 * 3600);
        Loop::SetPaused(false);
        Pass(15);
        EXPECT_EQ(events, "pause resume timeout ");
        EXPECT_NEAR((_device.UtcNow() - TimeManager::Now()).TotalSeconds(), 0, 1);
    });
}

TEST_F(TimeManagerTest, ADamagedStoredDateDoesNotStopTheClock) {
    Launch([&] {
        // Dates count up from zero ticks, so -1 stands for none. The clock has to be in step again
        // within two seconds all the same.
        EncryptPrefs::SetLong("PREFS_LAST_FETCHED_SERVER_TIME", -1);
        Pass(2);
        EXPECT_FALSE(TimeManager::isExpiredServerTime());
        EXPECT_THAT(Errors::Take(), testing::SizeIs(2)) << "the entry, and where it was kept";
    });
}

TEST(TimeRepliesTest, APublicClockStaysInsideTheCalendar) {
    // File times count from the year 1601 and DateTime ticks from the year 1, so the reader has to
    // add the difference. Near the top that sum passes the end of the calendar and is held at the
    // last date, and a negative file time gives the first date.
    const auto read = [](std::int64_t fileTime) {
        return TimePublicClock::Parse(R"({"currentFileTime": )" + std::to_string(fileTime) + "}")->UtcNow();
    };
    EXPECT_EQ(read(-1), DateTime::MinValue);
    EXPECT_EQ(read(0), DateTime(1601, 1, 1));
    EXPECT_EQ(read(DateTime::MaxTicks - 1), DateTime::MaxValue);
    EXPECT_EQ(TimePublicClock::Parse("<html>"), nullptr);
}

} // namespace
} // namespace halvek
