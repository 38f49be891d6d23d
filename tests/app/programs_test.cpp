/*
 * Runs the built game and the playtest program through the shell and checks their exit status and
 * a piece of their output. Each test works in a temporary folder that is made before it and
 * removed after it; commands start inside that folder, so scripts and save data are named by
 * relative paths. Most cases provoke a failure on purpose and expect a message that names its
 * cause.
 */
#include "support/test_paths.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>

namespace halvek {

/// Runs the built programs as a user would, in a folder of their own.
class ProgramsTest : public testing::Test {
protected:
    ProgramsTest() {
        std::filesystem::create_directories(_folder);
        // On a desktop the game's error box would wait for someone to close it.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    ~ProgramsTest() override { std::filesystem::remove_all(_folder); }

    void ExpectFailure(const std::string& command, const std::string& message) const {
        ExpectExit(EXIT_FAILURE, command, message);
    }

    // Both output streams go to one file, which each command overwrites. A command that hangs is
    // stopped after 60 seconds, and the status 124 that timeout then gives fails the comparison.
    void ExpectExit(int code, const std::string& command, const std::string& message) const {
        const int status = std::system(
            fmt::format("cd '{}' && timeout 60 {} >output 2>&1", _folder.string(), command).c_str());
        std::ifstream output(_folder / "output");
        EXPECT_THAT(std::string(std::istreambuf_iterator<char>(output), {}), testing::HasSubstr(message));
        EXPECT_EQ(WEXITSTATUS(status), code) << command;
    }

    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::filesystem::path _folder = testing::TempDir() + fmt::format("halvek-programs-{}", getpid());
};

TEST_F(ProgramsTest, TheGameSaysWhatTheMachineLacks) {
    // Points the font search at a folder that does not exist, so that no font is found however
    // many the machine has.
    std::ofstream(_folder / "no-fonts.conf")
        << "<fontconfig><dir>/nonexistent</dir><cachedir>cache</cachedir></fontconfig>";
    // Each case takes away one thing: the display, the graphics or the fonts. The first column
    // goes to env as it stands, so it can unset a variable with -u, and $PWD becomes the test's
    // folder.
    const std::pair<std::string, std::string> cases[] = {
        {"-u SDL_VIDEODRIVER XDG_RUNTIME_DIR=.", "there is no display"},
        {"SDL_VIDEODRIVER=dummy", "OpenGL ES 3 is not available"},
        {"FONTCONFIG_FILE=\"$PWD/no-fonts.conf\"", "fonts-noto-cjk"},
    };
    for (const auto& [environment, message] : cases) {
        ExpectFailure(
            fmt::format("env {} ALSOFT_DRIVERS=null '{}' --data-dir data", environment, BuildPath("halvek")),
            message);
    }
}

// The first game runs in the background until its language shows up in the preferences, where the
// star also covers the database's companion files. The second must then report the folder as
// taken. The script ends with the status of the first game, so success means that it quit properly
// on SIGTERM.
TEST_F(ProgramsTest, TheGameRunsWithoutSoundKeepsItsFolderToItselfAndQuitsOnSigterm) {
    // The language reaches the disk after the first frame.
    std::ofstream(_folder / "run.sh") << R"(
        export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=none
        "$1" --data-dir data & game=$!
        until grep -qs PREFS_KEY_LANGUAGE data/preferences.sqlite*; do sleep 0.1; done
        "$1" --data-dir data
        kill -TERM $game
        wait $game)";
    ExpectExit(EXIT_SUCCESS, fmt::format("sh run.sh '{}'", BuildPath("halvek")), "already running");
}

TEST_F(ProgramsTest, TheGameDoesNotStartWhereItCannotSaveAndLeavesTheSaveAlone) {
    // One script puts 777 gems into the save and the other looks for them after the failed starts.
    std::ofstream(_folder / "rich.play") << "given gems 777";
    std::ofstream(_folder / "still_rich.play") << "expect gems == 777";
    // Uses the same data folder as the game below, so both work on one save.
    const auto play = [&](const std::string& script) {
        return std::system(fmt::format("cd '{}' && '{}' --data-dir data {} >output", _folder.string(),
                                       BuildPath("playtest"), script)
                               .c_str());
    };
    ASSERT_EQ(play("rich.play"), 0);

    // In the command below, ignoring XFSZ turns a write over the limit into an error that the game
    // can report, where the signal would have killed it. With pipefail the game's status is not
    // hidden by that of cat.
    const std::string game = fmt::format("'{}' --data-dir data", BuildPath("halvek"));
    // The limit is for files, so the message leaves through a pipe.
    ExpectFailure(
        fmt::format(R"(bash -c "set -o pipefail; trap '' XFSZ; (ulimit -f 0; {}) 2>&1 | cat")", game),
        "room on the disk");

    // Otherwise root could write anywhere. It fails, harmlessly, for anyone else.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE);
    // A locked folder admits no new files, while a locked database cannot itself be written; the
    // game has to notice either.
    for (const char* locked : {"data", "data/preferences.sqlite"}) {
        using std::filesystem::perm_options;
        permissions(_folder / locked, std::filesystem::perms::owner_write, perm_options::remove);
        ExpectFailure(game, "cannot save to");
        // Given back in each round, since the next round, the last playtest and the removal of the
        // folder need it.
        permissions(_folder / locked, std::filesystem::perms::owner_write, perm_options::add);
    }
    EXPECT_EQ(play("still_rich.play"), 0);
}

TEST_F(ProgramsTest, APlaytestFailsAtTheLineThatAPlayerCouldNotFollow) {
    // Works on a copy, so that the faulty scene and script are not written into the source tree.
    std::filesystem::copy(SourcePath("tests/playtests"), _folder, std::filesystem::copy_options::recursive);
    std::ofstream(_folder / "scenes/faulty.json") << R"({"children": {"Lamp": {"Camera": {"zoom": 2}}}})";
    // Each script is paired with a part of the message it must cause. The third fails at its third
    // line, as five seconds cannot pass within one, hence "bad.play:3".
    const std::pair<std::string, std::string> cases[] = {
        {"scene showcase\ntap Open\ntap Open", "goes to Canvas/Popup"},
        {"scene showcase\ntap Popup/Close", "nothing visible is called Popup/Close"},
        {"scene showcase\nquit\nuntil seconds > 5 within 1s", "bad.play:3"},
        {"scene showcase\nkill\nexpect visible Popup", "found \"hidden\""},
        {"scene showcase\nexpect luck > 0", "no watched value"},
        {"scene faulty\nwait 1s", "zoom"},
        {"dance", "no such command"},
    };
    for (const auto& [script, message] : cases) {
        // Replaces the script of the case before, and is closed at the end of the statement, so
        // the text is in the file when the program reads it.
        std::ofstream(_folder / "bad.play") << script;
        ExpectFailure(fmt::format("'{}' bad.play", BuildPath("playtest")), message);
    }
}

} // namespace halvek
