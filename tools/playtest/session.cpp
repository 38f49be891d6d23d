/*
 * Plays a script against the game for the length of one process. Run takes lines from the shared
 * Progress, FindCommand matches each to a row of its table, and Follow starts the game if the row
 * needs it, calls the handler and then looks at the engine's error count. A handler fails its line
 * by throwing, which Run reports before it stops. Whatever must outlast the process is written to
 * Progress, and Record has to run while the game still exists, because the watched values are read
 * from it.
 */
#include "playtest/session.h"

#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/resources/resources.h"
#include "engine/scene/loop.h"
#include "platform/graphics/offscreen_device.h"
#include "playtest/condition.h"
#include "playtest/desktop_mouse.h"
#include "playtest/monkey.h"
#include "playtest/proofreader.h"
#include "playtest/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace halvek {
namespace {

// The upper bound for commands whose words are joined into one text again.
constexpr std::size_t kAnyNumber = 99;
constexpr double kDefaultPatience = 10.0;
/// Long enough for a screen or a popup to finish opening.
constexpr double kOpeningSeconds = 0.3;

constexpr std::pair<std::string_view, Key> kKeyNames[] = {
    {"back", Key::Back}, {"return", Key::Return}, {"backspace", Key::Backspace}, {"delete", Key::Delete},
    {"left", Key::Left}, {"right", Key::Right},   {"home", Key::Home},           {"end", Key::End}};

// Copies a text with its closing null into a fixed array, the form in which Progress can hold it
// without a pointer. An array of 64 takes at most 63 characters, and a longer text throws rather
// than being cut.
template <std::size_t N>
void Store(std::array<char, N>& buffer, const std::string& text) {
    if (text.size() >= N) throw std::length_error("too long to pass on: " + text);
    std::copy_n(text.c_str(), text.size() + 1, buffer.begin());
}

void ThrowOnEngineErrors() {
    if (Errors::Count() > 0) throw std::runtime_error("the engine reported an error");
}

} // namespace

// The clock starts from the time that the last life recorded, so time goes on across processes.
// With the real mouse, the graphics device and the window are left as they are.
Session::Session(const PlaytestOptions& options, Progress& progress)
    : _options(options),
      _progress(progress),
      _clock(progress.clock),
      _player(_clock, options.realMouse ? std::make_unique<DesktopMouse>() : std::make_unique<Finger>()),
      _vocabulary(MakeVocabulary()) {
    if (options.realMouse) return;
    Service<GraphicsDevice>::Set(std::make_shared<OffscreenDevice>());
    Screen::FitWindow(progress.window.x, progress.window.y);
}

bool Session::Run(std::span<const ScriptLine> script) {
    bool passed = true;
    // The index moves on before the line runs, so a line that ends the process, such as `kill`,
    // already counts as taken.
    while (passed && !_over && _progress.nextLine < script.size()) {
        const ScriptLine& line = script[_progress.nextLine++];
        try {
            Follow(line);
        } catch (const std::exception& error) {
            ReportFailure(line, error.what());
            passed = false;
        }
    }
    Record();
    _game.reset();
    Service<GraphicsDevice>::Set(nullptr);
    // The count is read once more because recording and closing the game come after the last
    // line's own check.
    return passed && Errors::Count() == 0;
}

// The bounds of the commands with a condition add up from their parts: a condition takes 2 to 4
// words, so `until` allows 6 with its `within DURATION`, and `guided` 3 to 5 with its duration in
// front.
const Session::Command& Session::FindCommand(const ScriptLine& line) {
    static constexpr Command commands[] = {
        {"tap", "PATH [TIMES]", 1, 2, true, &Session::Tap},
        {"hold", "PATH DURATION", 2, 2, true, &Session::Hold},
        {"drag", "PATH PATH, or PATH X Y", 2, 3, true, &Session::Drag},
        {"swipe", "X Y X Y", 4, 4, true, &Session::Swipe},
        {"scroll", "PATH NOTCHES", 2, 2, true, &Session::Scroll},
        {"key", "NAME", 1, 1, true, &Session::PressKey},
        {"type", "TEXT", 1, kAnyNumber, true, &Session::Type},
        {"wait", "DURATION", 1, 1, true, &Session::Wait},
        {"until", "CONDITION [within DURATION]", 2, 6, true, &Session::Until},
        {"expect", "CONDITION", 2, 4, true, &Session::Expect},
        {"given", "NAME VALUE", 2, kAnyNumber, true, &Session::Given},
        {"bot", "DURATION [CONDITION]", 1, 5, true, &Session::Bot},
        {"guided", "DURATION CONDITION", 3, 5, true, &Session::Guided},
        {"monkey", "MOVES", 1, 1, true, &Session::RunMonkey},
        {"kills", "COUNT", 1, 1, false, &Session::RunKills},
        {"shot", "NAME", 1, 1, true, &Session::Shot},
        {"review", "NAME", 1, 1, true, &Session::Review},
        {"tree", "[PATH]", 0, 1, true, &Session::Tree},
        {"window", "WIDTHxHEIGHT", 1, 1, false, &Session::ResizeWindow},
        {"scene", "NAME", 1, 1, false, &Session::ChooseScene},
        {"away", "DURATION", 1, 1, false, &Session::Away},
        {"quit", "", 0, 0, true, &Session::Quit},
        {"kill", "", 0, 0, true, &Session::Kill},
    };
    const auto command = std::ranges::find(commands, line.command, &Command::name);
    if (command == std::end(commands)) throw std::runtime_error("there is no such command");
    // Handlers index their arguments without a check of their own, so a row's fewest must cover
    // each word that its handler reads unasked.
    if (line.arguments.size() < command->fewestArguments || line.arguments.size() > command->mostArguments) {
        throw std::runtime_error(fmt::format("write: {} {}", command->name, command->usage));
    }
    return *command;
}

void Session::Follow(const ScriptLine& line) {
    const Command& command = FindCommand(line);
    if (command.needsGame && !_game) Launch();
    (this->*command.run)(line.arguments);
    // Checked after each line, so that an engine error is blamed on the line that brought it
    // about.
    ThrowOnEngineErrors();
    if (Loop::isQuitRequested()) _over = true;
}

// The launch count lies in Progress and so goes on from one process to the next: with seed 1 the
// first launch gets 1 and the second 2. The script's folder is mounted before Start, so that it is
// in place when the first scene begins.
void Session::Launch() {
    // Each launch rolls other dice, as it would for a player.
    _game.emplace(Boot::Options{
        .dataDir = _options.dataDir, .seed = _options.seed + _progress.launches++, .sound = false});
    Resources::Mount(std::filesystem::absolute(_options.script).parent_path());
    _game->Start(_progress.scene.front() ? _progress.scene.data() : Boot::kFirstScene);
    // The first scene lasts one frame, and the one that it leads to needs another to start.
    for (int frame = 0; frame < 2; ++frame) _player.Wait(Player::kFrameSeconds);
}

// The clock is saved even when no game was started. The watched values then stay as an earlier
// life left them.
void Session::Record() {
    _progress.clock = _clock.UtcNow();
    if (!_game) return;

    Json::Members values;
    for (const auto& [name, read] : _vocabulary.watched) {
        Errors::Guard(name, [&] { values.emplace_back(name, read()); });
    }
    Store(_progress.watched, Json(std::move(values)).Dump());
}

// The picture is named after the script, so `tour.txt` leaves `tour-failure.png`. It is taken
// under a guard because this runs inside Run's catch block, after the real reason has been
// printed.
void Session::ReportFailure(const ScriptLine& line, std::string_view reason) {
    fmt::print(stderr, "{}:{}: {}\n    failed: {}\n", line.file, line.number, line.text, reason);
    if (!_game) return;
    const std::string name = std::filesystem::path(_options.script).stem().string() + "-failure";
    Errors::Guard(name, [&] { Shot({name}); });
}

void Session::Tap(const Words& arguments) {
    const int times = arguments.size() > 1 ? ParseInteger(arguments[1]) : 1;
    // The target is looked up anew for each tap, since the tap before may have moved, covered or
    // replaced it.
    for (int i = 0; i < times; ++i) _player.Tap(_player.Reach(arguments[0]));
}

void Session::Hold(const Words& arguments) {
    _player.Hold(_player.Reach(arguments[0]), ParseDuration(arguments[1]));
}

// Three words drag by an offset, two drag onto another object. The destination only has to be
// visible, while the object that is picked up must be reached.
void Session::Drag(const Words& arguments) {
    const Ref<Object> target = _player.Reach(arguments[0]);
    if (arguments.size() == 3)
        return _player.DragBy(target, Vector2(ParseNumber(arguments[1]), ParseNumber(arguments[2])));

    const Ref<Object> destination = Sight::Find(arguments[1]);
    if (!destination) throw std::runtime_error(Sight::WhyUntouchable(arguments[1]));
    _player.Drag(target, destination);
}

// Script points are in canvas units with y counted from the top, the way `tree` prints them, while
// the screen counts pixels from the bottom. On a canvas 1000 high shown 500 pixels high, the point
// 100 200 becomes 100 800 and then the pixel 50 400.
void Session::Swipe(const Words& arguments) {
    const auto pixelsAt = [&](int first) {
        const Vector2 point(ParseNumber(arguments[first]),
                            Screen::kCanvasHeight - ParseNumber(arguments[first + 1]));
        return point * (Screen::Size().y / Screen::kCanvasHeight);
    };
    _player.Stroke(pixelsAt(0), pixelsAt(2));
}

void Session::Scroll(const Words& arguments) {
    _player.Scroll(_player.Reach(arguments[0]), static_cast<float>(ParseNumber(arguments[1])));
}

void Session::PressKey(const Words& arguments) {
    for (const auto& [name, key] : kKeyNames) {
        if (name == arguments[0]) return _player.Press(key);
    }
    throw std::runtime_error("there is no such key");
}

void Session::Type(const Words& arguments) {
    _player.Type(fmt::to_string(fmt::join(arguments, " ")));
}

void Session::Wait(const Words& arguments) {
    _player.Wait(ParseDuration(arguments[0]));
}

// If the last word but one is `within`, the last two words are the limit and the rest is the
// condition: of five words ending in `within 20s`, the first three are tested. The table asks for
// at least two words, which keeps the index in range.
void Session::Until(const Words& arguments) {
    const bool hasLimit = arguments[arguments.size() - 2] == "within";
    const Condition condition({arguments.begin(), arguments.end() - (hasLimit ? 2 : 0)}, _vocabulary);
    if (!_player.WaitUntil([&] { return condition.Holds(); },
                           hasLimit ? ParseDuration(arguments.back()) : kDefaultPatience)) {
        throw std::runtime_error(condition.Finding());
    }
}

void Session::Expect(const Words& arguments) {
    const Condition condition(arguments, _vocabulary);
    if (!condition.Holds()) throw std::runtime_error(condition.Finding());
}

void Session::Given(const Words& arguments) {
    if (!_vocabulary.givens.contains(arguments[0]))
        throw std::runtime_error("nothing of that name can be given");
    _vocabulary.givens.at(arguments[0])(
        fmt::to_string(fmt::join(arguments.begin() + 1, arguments.end(), " ")));
    // A frame passes so that the game can take up the new value before the next line looks at it.
    _player.Wait(Player::kFrameSeconds);
}

void Session::Bot(const Words& arguments) {
    PlayWith(_vocabulary.bot, arguments);
}

void Session::Guided(const Words& arguments) {
    PlayWith(_vocabulary.followGuide, arguments);
}

// The goal is tested before each turn, so one that already holds costs no turn. Without a goal,
// reaching the end of the time is a success. With one, running out of time or a quit of the game
// fails the line. The time is that of the session's own clock, not real time.
void Session::PlayWith(const std::function<void(Player&)>& takeTurn, const Words& arguments) {
    std::optional<Condition> goal;
    if (arguments.size() > 1) goal.emplace(Words(arguments.begin() + 1, arguments.end()), _vocabulary);
    const DateTime end = _clock.UtcNow().AddSeconds(ParseDuration(arguments[0]));
    while (_clock.UtcNow() < end && !Loop::isQuitRequested()) {
        if (goal && goal->Holds()) return;
        takeTurn(_player);
        _player.Wait(Player::kFrameSeconds);
    }
    if (goal) throw std::runtime_error(goal->Finding());
}

/// Unlike the game's own, it never comes round again under another `--seed`.
std::uint64_t Session::SeedOfThisLaunch() const {
    // Launch simply adds the count to the seed, so seed 1 on its second launch and seed 2 on its
    // first both give 2. Here a number drawn from the seed is the base instead.
    return RandomGenerator(_options.seed).Next() + _progress.launches;
}

// The monkey is handed Minimise as a callback that holds this session, so it must not outlive it.
Monkey Session::MakeMonkey() {
    return Monkey(_player, SeedOfThisLaunch(), [this](double seconds) { Minimise(seconds); });
}

// The line's own number is parsed even when the option replaces it, so a malformed one still
// fails.
int Session::RoundsOf(const Words& arguments) const {
    return _options.rounds.value_or(ToInt(ParseNumber(arguments[0])));
}

// The moves are counted in Progress. If the game quits after 300 of 1000, the line is marked
// unfinished and the count stays at 300 for the next process to go on from. A finished line sets
// it back to 0 for the next counted one.
void Session::RunMonkey(const Words& arguments) {
    const int moves = RoundsOf(arguments);
    Monkey monkey = MakeMonkey();
    for (; _progress.roundsDone < moves && !Loop::isQuitRequested(); ++_progress.roundsDone) monkey.Move();
    _progress.lineUnfinished = _progress.roundsDone < moves;
    if (!_progress.lineUnfinished) _progress.roundsDone = 0;
}

// Each process plays one round, and a last one reports. For `kills 3`, three lives raise the count
// to 1, 2 and 3, and the fourth finds it complete, loads the game once more to check what the last
// kill left behind, and prints the totals.
void Session::RunKills(const Words& arguments) {
    if (_game) {
        // A trial must see the game start.
        _progress.lineUnfinished = _over = true;
        return;
    }
    KillTrail& trail = _progress.killTrail;
    KillTrial trial(trail, _progress.clock, SeedOfThisLaunch());
    if (_progress.roundsDone == RoundsOf(arguments)) {
        Launch();
        trial.RequireSoundLoad();
        fmt::print(
            "{} kills: {} while saving, {} within a quarter second of a trade, {} that lost something\n",
            std::exchange(_progress.roundsDone, 0), trail.killsWhileSaving, trail.killsNearATrade,
            trail.killsThatLostSomething);
        // Rebuilt in place with its default values, so that a later `kills` line starts from
        // nothing.
        std::construct_at(&trail);
        return;
    }

    // These are set before the game starts, because the process may die at any point from here on
    // and nothing after that would run. If play returns, the round is taken back but the line
    // stays unfinished, so it is tried again.
    _progress.lineUnfinished = _progress.killed = true;
    ++_progress.roundsDone;
    trial.MaybeKillDuringLaunch();
    Launch();
    trial.RequireSoundLoad();
    Monkey monkey = MakeMonkey();
    trial.PlayUntilKilled(monkey);
    // The game has quit by itself, which is no kill.
    --_progress.roundsDone;
    _progress.killed = false;
}

// The name may contain folders: `shop/open` makes the folder `shop` under the output folder. The
// flush brings out a write error before the path is printed as done.
void Session::Shot(const Words& arguments) {
    const std::filesystem::path path = std::filesystem::path(_options.outDir) / (arguments[0] + ".png");
    std::filesystem::create_directories(path.parent_path());
    const std::string png = Screen::Capture()->EncodePng();
    if (!(std::ofstream(path, std::ios::binary) << png << std::flush))
        throw std::runtime_error("cannot write " + path.string());
    fmt::print("{}\n", path.string());
}

// Flaws are printed and counted rather than thrown, so the lines after this one still run. An
// album picture comes after the same wait and so shows the screen that was read.
void Session::Review(const Words& arguments) {
    _player.Wait(kOpeningSeconds);
    for (const std::string& flaw : ProofreadScreen()) {
        fmt::print(stderr, "{}: {}\n", arguments[0], flaw);
        ++_progress.flaws;
    }
    if (_options.album) Shot(arguments);
}

void Session::Tree(const Words& arguments) {
    fmt::print("{}", Sight::DescribeTree(arguments.empty() ? "" : arguments[0]));
}

void Session::ResizeWindow(const Words& arguments) {
    const std::string_view size = arguments[0];
    const std::size_t cross = size.find('x');
    if (cross == std::string_view::npos) throw std::runtime_error("write a size such as 540x960");
    // Both numbers are parsed before either is stored, so a malformed size leaves the old one.
    // Being in Progress, the size also holds for the next life, whose constructor fits the window
    // to it.
    _progress.window = {ParseInteger(size.substr(0, cross)), ParseInteger(size.substr(cross + 1))};
    Screen::FitWindow(_progress.window.x, _progress.window.y);
    if (_game) _player.Wait(Player::kFrameSeconds);
}

void Session::ChooseScene(const Words& arguments) {
    if (_game) throw std::runtime_error("the scene must be chosen before the game starts");
    // The name stays in Progress, so later launches start in this scene too, until another is
    // chosen.
    Store(_progress.scene, arguments[0]);
}

// ParseDuration refuses a sign, so it is cut off here and put back on the result: `away -2h` moves
// the clock by -7200 seconds without suspending the game, while `away 2h` goes through Minimise.
void Session::Away(const Words& arguments) {
    // The device's clock is set back, whether the game runs or not.
    if (arguments[0].starts_with('-')) {
        return _clock.Advance(TimeSpan::FromSeconds(-ParseDuration(arguments[0].substr(1))));
    }
    Minimise(ParseDuration(arguments[0]));
}

// The clock moves between Suspend and Resume, so that the game finds the time gone when it wakes.
// Before the game starts only the clock moves, and after a quit request nothing happens.
void Session::Minimise(double seconds) {
    if (Loop::isQuitRequested()) return;
    if (_game) _game->Suspend();
    _clock.Advance(TimeSpan::FromSeconds(seconds));
    if (!_game) return;
    _game->Resume(seconds);
    _player.Wait(Player::kFrameSeconds);
}

void Session::Quit(const Words&) {
    _over = true;
}

// SIGKILL cannot be caught, so no destructor runs and no buffer is flushed. Recording, the error
// check that Follow would make afterwards, and the flush of the output must therefore all come
// before it.
void Session::Kill(const Words&) {
    Record();
    ThrowOnEngineErrors();
    _progress.killed = true;
    std::fflush(stdout);
    std::raise(SIGKILL);
}

} // namespace halvek
