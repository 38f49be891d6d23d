/*
 * Checks that preferences survive killed writers, damaged files, foreign rows, a second instance
 * and a full disk. Creating the platform services opens the preference file in the scratch folder
 * and destroying them releases it, so the scopes around them decide who holds the file. Steps that
 * kill the process or change its limits or user run in a child process, and the parent then looks
 * at what was left on disk.
 */
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/storage/preferences.h"
#include "platform/platform_services.h"
#include "support/child_process.h"
#include "support/engine_test.h"
#include "support/scratch_folder.h"
#include "support/test_paths.h"

namespace halvek {
namespace {

class PreferenceFileTest : public EngineTest {
protected:
    // Key 0 holds just the frame number and key 39 adds 39 * 97 = 3,783 characters, which makes
    // about 75 kB a frame.
    static constexpr int kKeysAFrame = 40;

    PlatformOptions options() const { return {SourcePath("content"), _folder.path(), false}; }

    /// Values of many sizes, so that a frame spans several pages and the log is folded in now and then.
    static std::string ValueOf(int frame, int key) { return std::to_string(frame).append(key * 97, 'x'); }

    /// Tells `progress` of each frame that has been stored.
    [[noreturn]] void WriteFramesForever(int progress) const {
        // Opened only after the fork, because an SQLite connection must not be carried over into a
        // child process.
        const PlatformServices services(options());
        // Continues from the stored number, so frames keep rising from round to round and an old
        // value cannot pass for a new one.
        for (int frame = Preferences::GetInt("frame") + 1;; ++frame) {
            Preferences::SetInt("frame", frame);
            for (int key = 0; key < kKeysAFrame; ++key)
                Preferences::SetString(std::to_string(key), ValueOf(frame, key));
            // The frame has to end before its number goes into the pipe, since the parent takes
            // each number it reads as stored.
            Loop::RunFrame(0.3);
            if (write(progress, &frame, sizeof frame) < 0) _exit(1);
        }
    }

    /// Gives the last frame that the writer is known to have stored.
    int KillAWriterAfter(int microseconds) const {
        int progress[2];
        if (pipe(progress) != 0) throw std::runtime_error("no pipe");
        const pid_t writer = fork();
        if (writer < 0) throw std::runtime_error("no process");
        if (writer == 0) {
            Errors::Guard("writer", [&] { WriteFramesForever(progress[1]); });
            // The child must never return into the copy of the test runner that it inherited, or
            // it would go on running tests there.
            _exit(1);
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(progress[1]);
        int stored = 0;
        // Waits for the first stored frame, so the delay counts from a writer that is already at
        // work.
        EXPECT_GT(read(progress[0], &stored, sizeof stored), 0);
        usleep(microseconds);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        // What the writer sent before it died is still in the pipe. The read that finds the end
        // leaves `stored` untouched, so it keeps the last number.
        while (read(progress[0], &stored, sizeof stored) > 0) {
        }
        close(progress[0]);
        return stored;
    }

    ScratchFolder _folder;
    const std::string _file = _folder / "preferences.sqlite";
};

TEST_F(PreferenceFileTest, AWriterKilledAtAnyMomentLeavesWholeFrames) {
    // The fixed seed gives the same series of delays in each run, though where the kill falls
    // still depends on the machine.
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        const int stored = KillAWriterAfter(std::uniform_int_distribution(0, 20'000)(random));
        // Lives only until the end of the round, because the next writer would be refused while
        // these services hold the file.
        const PlatformServices services(options());
        const int frame = Preferences::GetInt("frame");
        // The file may be ahead of the pipe: the writer can die after storing a frame and before
        // reporting it.
        ASSERT_GE(frame, stored);
        // The values must all belong to the frame number found, as a mixture would mean that a
        // frame was stored in part.
        for (int key = 0; key < kKeysAFrame; ++key) {
            ASSERT_TRUE(Preferences::GetString(std::to_string(key)) == ValueOf(frame, key))
                << "round " << round;
        }
    }
}

TEST_F(PreferenceFileTest, ADamagedFileIsKeptAsideAndReported) {
    {
        const PlatformServices services(options());
        for (int key = 0; key < kKeysAFrame; ++key)
            Preferences::SetString(std::to_string(key), ValueOf(0, key));
    }
    const std::string good = ContentsOfFile(_file);
    int number = 0;
    // The three cases are a file that was never a database, one cut in half, and one of full
    // length whose start is intact but which has 8,192 bytes overwritten from offset 4,096.
    for (const std::string& damaged : {std::string(500, 'x'), good.substr(0, good.size() / 2),
                                       std::string(good).replace(4096, 8192, 8192, '\xff')}) {
        _folder.Write("preferences.sqlite", damaged);
        const PlatformServices services(options());
        // The number rises with each damaged file, so an earlier copy is not overwritten by a
        // later one.
        const std::string aside = _file + ".damaged-" + std::to_string(++number);
        EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr(aside)));
        EXPECT_TRUE(ContentsOfFile(aside) == damaged) << number;
        Preferences::SetInt("gold", 1);
        EXPECT_TRUE(Preferences::Flush());
    }
}

TEST_F(PreferenceFileTest, AnUnreadableRowIsKeptAsideAndTheRestIsLoaded) {
    // The length is given because the name contains a zero byte, where a plain C string would end:
    // three bytes for the Korean syllable, the zero and the exclamation mark make 5.
    const std::string name("불\0!", 5);
    {
        const PlatformServices services(options());
        Preferences::SetString(name, "007");
    }
    sqlite3* database = nullptr;
    sqlite3_open(_file.c_str(), &database);
    sqlite3_exec(database, "INSERT INTO preferences VALUES ('odd row', 1.5)", nullptr, nullptr, nullptr);
    sqlite3_close(database);

    const PlatformServices services(options());
    EXPECT_EQ(Preferences::GetString(name), "007");
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("odd row")));
    EXPECT_NE(ContentsOfFile(_file + ".damaged-1").find("odd row"), std::string::npos);
}

TEST_F(PreferenceFileTest, ASecondGameAndAReadOnlyFolderAreRefusedInPlainWords) {
    const auto refusedWith = [](const char* words) {
        return testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(words));
    };
    const auto start = [&] { const PlatformServices second(options()); };
    {
        const PlatformServices first(options());
        EXPECT_THAT(start, refusedWith("already running"));
    }
    // Giving up root cannot be undone, so it happens in a process that ends right afterwards.
    RunInChildProcess([&] {
        constexpr uid_t kNobody = 65534;
        chmod(_folder.path().c_str(), 0555);
        // Root may write into a folder whatever its mode says, so the refusal could not be seen
        // without changing the user.
        if (getuid() == 0) {
            ASSERT_EQ(setuid(kNobody), 0);
        }
        EXPECT_THAT(start, refusedWith("cannot save to"));
    });
    chmod(_folder.path().c_str(), 0755);
}

TEST_F(PreferenceFileTest, WritesThatFoundNoRoomArriveOnceThereIsSome) {
    const std::string large(1 << 20, 'x');
    RunInChildProcess([&] {
        const PlatformServices services(options());
        // Writing past the limit raises this signal, which ends the process by default. When it is
        // ignored, the write fails with an error instead, much as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        // Only the soft limit drops, to 524,288 bytes for a value of 1,048,576. The hard limit
        // stays, since an ordinary user could not raise it again.
        const rlimit tight{large.size() / 2, before.rlim_max};

        setrlimit(RLIMIT_FSIZE, &tight);
        Preferences::SetString("large", large);
        RunSeconds(1);
        setrlimit(RLIMIT_FSIZE, &before);
        EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("room on the disk")));
        // Nothing is set again here, so the value can reach the file only if the failed write is
        // repeated.
        RunSeconds(1);
    });
    const PlatformServices services(options());
    EXPECT_TRUE(Preferences::GetString("large") == large);
}

} // namespace
} // namespace halvek
