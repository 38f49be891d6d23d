#pragma once

#include "app/boot.h"
#include "engine/time/wall_clock.h"
#include "playtest/kill_trial.h"
#include "playtest/player.h"
#include "playtest/script.h"
#include "playtest/vocabulary.h"

#include <span>

namespace halvek {

class Monkey;

struct PlaytestOptions {
    std::string script;
    std::string dataDir;
    std::string outDir = ".";
    std::uint64_t seed = 1;
    bool realMouse = false;
    /// Whether a `review` also takes a picture.
    bool album = false;
    /// Replaces the count of each `monkey` and `kills` line.
    std::optional<int> rounds;
};

/// What outlasts a process of the game. It lies in memory that all of them share, so it holds no pointers.
struct Progress {
    std::size_t nextLine = 0;
    int launches = 0;
    /// The last process died because the script said so.
    bool killed = false;
    /// Found by reviews. They fail the script only at its end, so that one run lists them all.
    int flaws = 0;
    /// The last line outlasted its process, and goes on in the next from the rounds that it has done.
    bool lineUnfinished = false;
    int roundsDone = 0;
    KillTrail killTrail;
    DateTime clock;
    Vector2Int window;
    std::array<char, 64> scene{};
    std::array<char, 16384> watched{};
};

/// One life of the game, in a process of its own: it follows the script up to the next `quit` or `kill`.
/// The game starts with the first line that needs it.
class Session {
public:
    Session(const PlaytestOptions& options, Progress& progress);

    /// Returns whether every line passed and the engine reported no error.
    bool Run(std::span<const ScriptLine> script);

private:
    struct Command {
        std::string_view name;
        std::string_view usage;
        std::size_t fewestArguments;
        std::size_t mostArguments;
        bool needsGame;
        void (Session::*run)(const Words&);
    };

    static const Command& FindCommand(const ScriptLine& line);
    void Follow(const ScriptLine& line);
    void Launch();
    /// `arguments` are a duration and, if it is to be reached in that time, a condition.
    void PlayWith(const std::function<void(Player&)>& takeTurn, const Words& arguments);
    void Record();
    void Minimise(double seconds);
    std::uint64_t SeedOfThisLaunch() const;
    Monkey MakeMonkey();
    int RoundsOf(const Words& arguments) const;
    void ReportFailure(const ScriptLine& line, std::string_view reason);

    void Tap(const Words& arguments);
    void Hold(const Words& arguments);
    void Drag(const Words& arguments);
    void Swipe(const Words& arguments);
    void Scroll(const Words& arguments);
    void PressKey(const Words& arguments);
    void Type(const Words& arguments);
    void Wait(const Words& arguments);
    void Until(const Words& arguments);
    void Expect(const Words& arguments);
    void Given(const Words& arguments);
    void Bot(const Words& arguments);
    void Guided(const Words& arguments);
    void RunMonkey(const Words& arguments);
    void RunKills(const Words& arguments);
    void Shot(const Words& arguments);
    void Review(const Words& arguments);
    void Tree(const Words& arguments);
    void ResizeWindow(const Words& arguments);
    void ChooseScene(const Words& arguments);
    void Away(const Words& arguments);
    void Quit(const Words& arguments);
    void Kill(const Words& arguments);

    const PlaytestOptions& _options;
    Progress& _progress;
    ManualWallClock _clock;
    Player _player;
    Vocabulary _vocabulary;
    std::optional<Boot> _game;
    bool _over = false;
};

} // namespace halvek
