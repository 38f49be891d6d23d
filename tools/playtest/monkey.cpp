/*
 * Plays the game blindly from a seeded dice. Each call of Move makes one weighted random move;
 * most moves pick a target and pass it to the Player as a touch. Choose gathers the objects that
 * handle a given kind of input, keeps those a hit test can reach and prefers the one whose path
 * has been touched least. The counts last as long as the Monkey does, so later moves drift towards
 * screens it has seldom touched. On every 400th call it first works its way back to a running
 * battle and throws if it cannot.
 */
#include "playtest/monkey.h"

#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/widgets/pointer.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/player.h"
#include "playtest/sight.h"

namespace halvek {
namespace {

constexpr int kMovesBetweenReturns = 400;
// With half a second after each step, the search gives up after at least 60 simulated seconds.
constexpr int kMostStepsBack = 120;
constexpr double kSecondsBetweenStepsBack = 0.5;

/// The least touched of this many is taken, which leads deep into the screens.
constexpr int kTargetsCompared = 3;

/// What a player would press to get out of whatever the back key does not close.
constexpr const char* kWaysOut[] = {"System/Ok/Root/Ok",   "Title/Start", "Ok",        "Close", "Later",
                                    "StageSelect/Lines/0", "Menu/Fold",   "Modes/Room"};

constexpr const char* kTypedTexts[] = {
    "halvek", "HALVEK ",        "0",         "-2147483649",      "{0} {1:n0} {", "%s%n",
    "'\"\\",  "<color=red><b>", "전차 坦克", "\xF0\x9F\x99\x82", "\xFF\xC3",     "\t\n"};
// Return stands here twice, so it comes up in 2 of 8 draws.
constexpr Key kEditingKeys[] = {Key::Return, Key::Return, Key::Backspace, Key::Delete,
                                Key::Left,   Key::Right,  Key::Home,      Key::End};
constexpr double kSecondsMinimised[] = {0.0, 3.0, 70.0, 900.0, 3.0 * 3600.0, 26.0 * 3600.0, 9.0 * 86400.0};
constexpr Vector2Int kWindowSizes[] = {{540, 960}, {360, 640}, {540, 1170}, {1280, 720}, {181, 323}};

// Hands out a reference into the items, which must not be empty and must outlive its use.
template <class Items>
const auto& AnyOf(const Items& items, RandomGenerator& dice) {
    return items[dice.Range(0, static_cast<int>(std::size(items)))];
}

/// The backdrop of the frontmost popup, behind which nothing is worth a hit test.
Ref<Object> FindBackdrop() {
    // An object that holds the corner pixel and also spans to the opposite corner covers the whole
    // screen. With nothing of that kind there, null comes back and the search for handlers takes
    // in the whole canvas.
    const Ref<Object> inCorner = Pointer::HitTest(Vector2(1.0f));
    const std::optional<Rect> area = inCorner ? Sight::AreaOf(*inCorner) : std::nullopt;
    return area && area->Contains(Screen::Size() - 1.0f) ? inCorner : nullptr;
}

/// From the front to the backdrop; returns whether it got there.
template <class Handler>
bool CollectHandlers(Object& object, const Object* backdrop, std::vector<Ref<Object>>& found) {
    if (!object.activeSelf()) return false;
    if (object.GetComponent<Handler>()) found.emplace_back(&object);
    // Later siblings lie in front, so they are visited first, and the walk stops before it gets to
    // anything behind the backdrop.
    for (int i = object.children().size() - 1; i >= 0; --i) {
        if (CollectHandlers<Handler>(object.children()[i], backdrop, found)) return true;
    }
    // The backdrop's own children have been collected by now, so the popup's contents stay in. A
    // null backdrop matches no object, and the walk runs to its end.
    return &object == backdrop;
}

bool IsBattleRunningInView() {
    // The two touchable objects are looked for first, so the scene instance is only dereferenced
    // once they are there. A time scale of zero, as in a paused game, does not count as running.
    return Sight::FindTouchable("Hud/Touch") && Sight::FindTouchable("Room/SoldierTab") &&
           GameScene::instance()->IsPlaying() && Time::timeScale() > 0.0f;
}

} // namespace

Monkey::Monkey(Player& player, std::uint64_t seed, std::function<void(double)> minimise)
    : _player(player), _dice(seed), _minimise(std::move(minimise)) {}

void Monkey::Move() {
    // The shares must add up to 1000, or some rolls would make no move.
    static constexpr std::pair<int, void (Monkey::*)()> kMovesPerThousand[] = {
        {370, &Monkey::Tap},
        {70, &Monkey::TapInMenu},
        {110, &Monkey::DragFigureOntoTeam},
        {50, &Monkey::TapRepeatedly},
        {50, &Monkey::TapAnywhere},
        {20, &Monkey::Hold},
        {100, &Monkey::DragFigureOntoFigure},
        {50, &Monkey::DragToTarget},
        {35, &Monkey::Swipe},
        {30, &Monkey::InterruptTouch},
        {35, &Monkey::Scroll},
        {55, &Monkey::PressBack},
        {16, &Monkey::Wait},
        {7, &Monkey::Minimise},
        {2, &Monkey::ResizeWindow}};
    constexpr int kMovesBetweenPaints = 10;

    // The move of this turn still follows the return, so a battle that was just reached gets
    // touched at once.
    if (++_moves % kMovesBetweenReturns == 0) ReturnToBattle();
    if (_moves % kMovesBetweenPaints == 0) _painter.Paint();
    // The screen saver would swallow most moves, since only one long drag ends it.
    if (Scene::Find("Canvas/Saver/Root")->activeSelf() && _dice.Value() < 0.3f) return TakeWayOut();
    if (Input::WantsText() && _dice.Value() < 0.8f) return Type();

    // Each share is taken off the roll until it drops below zero. A roll of 445 leaves 75 after
    // Tap and 5 after TapInMenu, and then DragFigureOntoTeam takes it to -105 and is run.
    int roll = _dice.Range(0, 1000);
    for (const auto& [share, move] : kMovesPerThousand) {
        if ((roll -= share) < 0) return (this->*move)();
    }
}

void Monkey::Tap() {
    _player.TapAt(Choose<IPressHandler>().point);
}

void Monkey::TapRepeatedly() {
    const Vector2 point = Choose<IPressHandler>().point;
    // Two to five taps. A hold of 0 seconds still lasts one frame, and letting go takes two more,
    // so the taps follow each other every 0.06 seconds.
    for (int taps = _dice.Range(2, 6); taps > 0; --taps) _player.HoldAt(point, 0.0);
}

/// Most screens lie behind the menu.
void Monkey::TapInMenu() {
    if (const Ref<Object> open = Sight::FindTouchable("Menu/Open")) _player.Tap(open);
    if (!Sight::FindTouchable("Menu/Modes")) return Tap();
    _player.TapAt(AnyChildOf(_dice.Value() < 0.6f ? "Menu/Modes" : "Menu/Side"));
}

void Monkey::TapAnywhere() {
    _player.TapAt(AnyPoint());
}

void Monkey::Hold() {
    const Vector2 point = Choose<IPressHandler>().point;
    _player.HoldAt(point, _dice.Range(0.3f, 2.5f));
}

void Monkey::DragFigureOntoFigure() {
    DragFigureOnto("Room/Units");
}

/// Members are taken off by a mere tap, so without this there would seldom be anyone to fight.
void Monkey::DragFigureOntoTeam() {
    DragFigureOnto("Room/Team/Slots");
}

void Monkey::DragFigureOnto(const char* group) {
    if (!Sight::FindTouchable("Room/SoldierTab")) return Tap();
    // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments open
    // and the same seed must give the same stroke.
    const Vector2 from = AnyChildOf("Room/Units");
    _player.Stroke(from, AnyChildOf(group));
}

void Monkey::DragToTarget() {
    const Vector2 from = Choose<IDragHandler>().point;
    _player.Stroke(from, Choose<IPointerHandler>().point);
}

/// The mouse can leave the window while its button is held.
void Monkey::Swipe() {
    const Vector2 from = AnyPoint();
    // Stretches the end point to between -20% and 120% of the screen. On a window 540 wide, x runs
    // from -108 to 648.
    _player.Stroke(from, AnyPoint() * 1.4f - Screen::Size() * 0.2f);
}

/// Something else happens while the finger is down.
void Monkey::InterruptTouch() {
    static constexpr void (Monkey::*kInterruptions[])() = {&Monkey::PressBack, &Monkey::PressBack,
                                                           &Monkey::Wait, &Monkey::Minimise};
    const Vector2 from = Choose<IPointerHandler>().point;
    const Vector2 to = _dice.Value() < 0.5f ? from : Choose<IPointerHandler>().point;
    // Stroke runs the callback after the last movement and before the release, so the back key or
    // the minimising meets a finger that is still down.
    _player.Stroke(from, to, [this] { (this->*AnyOf(kInterruptions, _dice))(); });
}

void Monkey::Scroll() {
    const Vector2 point = Choose<IWheelHandler>().point;
    // The range leans to the negative side, which is down a list, so that lists get read beyond
    // their top.
    _player.ScrollAt(point, _dice.Range(-12.0f, 8.0f));
}

void Monkey::PressBack() {
    _player.Press(Key::Back);
}

void Monkey::Type() {
    if (_dice.Value() < 0.5f) return _player.Type(AnyOf(kTypedTexts, _dice));
    _player.Press(AnyOf(kEditingKeys, _dice));
}

/// Mostly a moment, and now and then long enough for the screen saver.
void Monkey::Wait() {
    constexpr double kLongestWait = 40.0;
    // The eighth power pushes most waits towards zero: a draw of 0.5 waits about 0.16 seconds, one
    // of 0.9 about 17.
    _player.Wait(kLongestWait * std::pow(_dice.Value(), 8));
}

void Monkey::Minimise() {
    _minimise(AnyOf(kSecondsMinimised, _dice));
}

void Monkey::ResizeWindow() {
    const Vector2Int size = AnyOf(kWindowSizes, _dice);
    Screen::FitWindow(size.x, size.y);
    _player.Wait(Player::kFrameSeconds);
}

void Monkey::ReturnToBattle() {
    // A requested quit ends the loop without an error, since no further frame would run and the
    // battle could never come into view.
    for (int step = 0; !IsBattleRunningInView() && !Loop::isQuitRequested(); ++step) {
        if (step == kMostStepsBack) {
            throw std::runtime_error("there is no way back to a running battle: " +
                                     Sight::WhyUntouchable("Room/SoldierTab"));
        }
        // The two ways alternate, because each can close screens that the other does not.
        if (step % 2 == 0) {
            PressBack();
        } else {
            TakeWayOut();
        }
        _player.Wait(kSecondsBetweenStepsBack);
    }
}

void Monkey::TakeWayOut() {
    // Comes before the buttons, as the screen saver ends by a drag and not by a tap.
    if (const Ref<Object> handle = Sight::FindTouchable("Saver/Handle"))
        return _player.DragBy(handle, Vector2(Screen::kCanvasWidth, 0.0f));
    // The order is the priority: the first path that can be touched is tapped, and the rest are
    // left for a later step.
    for (const char* path : kWaysOut) {
        if (const Ref<Object> button = Sight::FindTouchable(path)) return _player.Tap(button);
    }
}

template <class Handler>
Monkey::Target Monkey::Choose() {
    std::vector<Ref<Object>> candidates;
    CollectHandlers<Handler>(*Scene::Find("Canvas"), FindBackdrop().Get(), candidates);

    Target best{.point = AnyPoint()};
    // Points into _touchesByPath. Elements of an unordered_map stay where they are when it grows,
    // so the pointer survives the insertions of later candidates.
    int* fewestTouches = nullptr;
    for (int compared = 0; compared < kTargetsCompared && !candidates.empty();) {
        // Swapping the drawn candidate to the back lets it be removed cheaply, and none is drawn
        // twice.
        std::swap(candidates[_dice.Range(0, static_cast<int>(candidates.size()))], candidates.back());
        const Ref<Object> candidate = candidates.back();
        candidates.pop_back();

        const std::optional<Rect> area = Sight::AreaOf(*candidate);
        if (!area) continue;
        // Stays within 40% of the width and height from the centre, so an area 100 wide is touched
        // at most 40 from its middle.
        const Vector2 point = area->center() + area->size() * _dice.InsideUnitCircle() * 0.4f;
        const Ref<Object> hit = Pointer::HitTest(point);
        // Something else in front rules the candidate out. It does not use up one of the three
        // comparisons.
        if (!hit || !hit->IsUnder(*candidate)) continue;

        ++compared;
        int& touches = _touchesByPath[candidate->Path()];
        // On a tie the earlier draw stays. With counts of 4, 0 and 2 the second candidate wins,
        // and only its count goes up, to 1.
        if (fewestTouches && *fewestTouches <= touches) continue;
        fewestTouches = &touches;
        best = {candidate, point};
    }
    if (fewestTouches) ++*fewestTouches;
    return best;
}

Vector2 Monkey::AnyChildOf(const char* path) {
    const Ref<Object> group = Sight::Find(path);
    if (!group || group->children().size() == 0) return AnyPoint();
    const std::optional<Rect> area = Sight::AreaOf(AnyOf(group->children(), _dice));
    return area ? area->center() : AnyPoint();
}

Vector2 Monkey::AnyPoint() {
    // Drawn before y in its own statement, to keep the order of the draws fixed for a seed.
    const float x = _dice.Value();
    return Screen::Size() * Vector2(x, _dice.Value());
}

} // namespace halvek
