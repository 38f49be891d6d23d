/*
 * Reads the options and plays the script in child processes, one after another. RunScript keeps
 * the progress in shared memory and starts sessions until the lines run out or one fails. Each new
 * child takes up the script, the clock and the data folder where the last one left them, which is
 * how a script can go on after its game was killed.
 */
#include "playtest/session.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace halvek {
namespace {

constexpr Vector2Int kDefaultWindow{540, 960};

std::system_error SystemError(const char* what) {
    return {errno, std::generic_category(), what};
}

std::string MakeTemporaryFolder() {
    // mkdtemp writes the folder's real name over the six X's, so the same string is the result.
    std::string path = std::filesystem::temp_directory_path() / "halvek-playtest-XXXXXX";
    if (!mkdtemp(path.data())) throw SystemError("cannot make a data folder");
    return path;
}

Progress& MakeSharedProgress() {
    // Shared, so that the parent sees what a child writes; with a private mapping each child would
    // change a copy of its own.
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw SystemError("cannot share memory");
    return *new (memory) Progress;
}

/// This process never starts the game, so each child begins with all of the game's state untouched.
bool RunSession(const PlaytestOptions& options, std::span<const ScriptLine> script, Progress& progress) {
    const pid_t child = fork();
    if (child < 0) throw SystemError("cannot start the game");
    if (child == 0) {
        // The game dies with its parent, so a run that is broken off leaves none behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const bool passed = Session(options, progress).Run(script);
        // The child must end here. If it returned, it would go on with the parent's loop and start
        // sessions of its own.
        std::exit(passed ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    if (waitpid(child, &status, 0) < 0) throw SystemError("lost sight of the game");
    if (WIFEXITED(status)) return WEXITSTATUS(status) == EXIT_SUCCESS;
    // A kill that the session announced counts as passed. The mark is cleared at once, so an
    // unannounced death of the next child is still reported.
    if (std::exchange(progress.killed, false) && WTERMSIG(status) == SIGKILL) return true;

    // nextLine is already one past the line being played: at 3 the culprit is script[2]. At 0 the
    // game died before its first line.
    const int line = progress.nextLine > 0 ? script[progress.nextLine - 1].number : 0;
    fmt::print(stderr, "{}:{}: the game died: {}\n", options.script, line, strsignal(WTERMSIG(status)));
    return false;
}

bool RunScript(PlaytestOptions options, const std::string& clock) {
    const std::optional<DateTime> start = DateTime::TryParseExact(clock, "yyyy-MM-ddTHH:mm:ssZ");
    if (!start) throw std::runtime_error("--clock takes a time such as 2030-03-01T09:00:00Z");
    const std::vector<ScriptLine> script = ReadScript(options.script);
    if (script.empty()) throw std::runtime_error(options.script + " has nothing to do");

    // Only a folder made here is removed at the end; one that the caller named is kept.
    const bool ownsData = options.dataDir.empty();
    if (ownsData) options.dataDir = MakeTemporaryFolder();
    Progress& progress = MakeSharedProgress();
    progress.clock = *start;
    progress.window = kDefaultWindow;

    bool passed = true;
    while (passed && progress.nextLine < script.size()) {
        passed = RunSession(options, script, progress);
        // A line cut short is played again by the next session: nextLine goes from 5 back to 4.
        if (std::exchange(progress.lineUnfinished, false)) --progress.nextLine;
    }

    if (ownsData) std::filesystem::remove_all(options.dataDir);
    fmt::print("{}\n", progress.watched.front() ? progress.watched.data() : "{}");
    // Flaws do not stop the script, but they fail the run at its end.
    return passed && progress.flaws == 0;
}

} // namespace
} // namespace halvek

int main(int argc, char** argv) {
    halvek::PlaytestOptions options;
    std::string clock = "2030-03-01T09:00:00Z";

    CLI::App app("Plays Halvek from a script, on simulated time. See docs/playtests.md.");
    app.add_option("--data-dir", options.dataDir, "The player's data; a fresh temporary folder by default");
    app.add_option("--seed", options.seed, "Seeds the game's dice")->capture_default_str();
    app.add_option("--clock", clock, "The time at which the script begins")->capture_default_str();
    app.add_option("--out", options.outDir, "Where pictures go")->capture_default_str();
    app.add_option("--rounds", options.rounds, "Replaces the count of each monkey and kills line");
    app.add_flag("--real-mouse", options.realMouse, "Opens a window and moves the X server's mouse over it");
    app.add_flag("--album", options.album, "Takes a picture at each review");
    app.add_option("script", options.script)->required()->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    // Keeps pictures and trees in order with the failures on stderr.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // What a session throws in its child also unwinds to here. The child then exits with a
    // failure, and the parent reads that from its status.
    try {
        return halvek::RunScript(options, clock) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
