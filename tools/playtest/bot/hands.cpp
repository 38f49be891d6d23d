/*
 * Turns paths and objects on the screen into touches, each followed by a wait so that the game can
 * answer. ClearTheWay frees the screen for the chores, while Show and OpenFromMenu reach their
 * targets through SpreadMenu. A step that fails gives false, which cuts short the && chains built
 * on it.
 */
#include "playtest/bot/hands.h"

#include "engine/render/screen.h"
#include "game/stage/flow/game_scene.h"
#include "playtest/player.h"
#include "playtest/sight.h"

#include <fmt/format.h>

namespace halvek {
namespace {

/// Also outlasts the opening of a popup or the menu.
constexpr double kGlanceSeconds = 0.3;
constexpr double kRepeatSeconds = 0.06;
constexpr float kShoveOfWidth = 0.15f;
constexpr Vector2 kSaverSlide{260.0f, 0.0f};

/// By `DASHBOARD_MODE`.
constexpr std::string_view kModeButtons[] = {"Modes/Room", "Modes/Upgrade", "Modes/Laboratory",
                                             "Modes/Shop", "Modes/Explore", "Modes/Achievement"};

bool IsMenuInReach() {
    return Sight::FindTouchable("Menu/Open") || Sight::FindTouchable("Modes/Room");
}

} // namespace

bool Hands::Tap(std::string_view path) {
    // Several objects can share a path: the first that can be reached is tapped, and the rest are
    // left alone.
    return std::ranges::any_of(Sight::FindAll(path), [this](Ref<Object> target) { return Tap(target); });
}

bool Hands::Tap(Ref<Object> target) {
    if (!TapQuickly(target)) return false;
    // Comes on top of the wait in TapQuickly, so 0.36 s in all.
    _player.Wait(kGlanceSeconds);
    return true;
}

bool Hands::TapQuickly(Ref<Object> target) {
    if (!_player.CanReach(target)) return false;
    _player.Tap(target);
    _player.Wait(kRepeatSeconds);
    return true;
}

bool Hands::Drag(Ref<Object> target, Ref<Object> destination) {
    if (!target || !destination) return false;
    const Vector2 middle = Sight::AreaOf(*target)->center();
    const Vector2 way = Sight::AreaOf(*destination)->center() - middle;
    const std::optional<Vector2> grip = Sight::TouchPoint(*target);
    const float shove = Screen::Size().x * kShoveOfWidth;
    // On a screen 1000 wide the shove is 150, so a way of 75 or less, or no free point to grip,
    // leads to the push below.
    if (grip && glm::length(way) > shove / 2) {
        // The grip may lie off the middle. Moving it by the way between the two middles still
        // brings middle onto middle.
        _player.Stroke(*grip, *grip + way);
    } else {
        const Vector2 from = grip.value_or(middle);
        // Pushes toward the farther edge, where the stroke has more room.
        _player.Stroke(from, from + Vector2(middle.x < Screen::Size().x / 2 ? shove : -shove, 0.0f));
    }
    _player.Wait(kGlanceSeconds);
    return true;
}

void Hands::Back() {
    _player.Press(Key::Back);
    _player.Wait(kGlanceSeconds);
}

bool Hands::ClearTheWay() {
    // With the menu in reach the screen counts as free, and the result is true only if the return
    // guide had to be closed.
    if (GameScene::isInitialized() && IsMenuInReach()) return Tap("ReturnGuide/Close");

    if (const Ref<Object> handle = Sight::FindTouchable("Saver/Handle")) {
        _player.DragBy(handle, kSaverSlide);
    } else if (Tap("Title/Start") || Tap("StageSelect/Neutral") || Tap("DungeonResult/Ok")) {
        return true;
    } else if (GameScene::isInitialized() && !Sight::Find("Title/Logo")) {
        // Meant for whatever else covers the menu, but held back on the title and before the scene
        // exists.
        Back();
    }
    _player.Wait(kGlanceSeconds);
    // True even after a mere wait: the menu was out of reach, so the turn ends here and the next
    // one looks again.
    return true;
}

bool Hands::Show(DASHBOARD_MODE mode) {
    // The spread menu covers the summon button.
    const bool isCovered = mode == DASHBOARD_MODE::ROOM && Sight::Find("Menu/Spread");
    if (UIDashboardMode::selectedMode() == mode && !isCovered) return true;
    return SpreadMenu() && Tap(kModeButtons[static_cast<int>(mode)]);
}

bool Hands::OpenFromMenu(std::string_view button) {
    return SpreadMenu() && Tap(fmt::format("Menu/Side/{}", button));
}

bool Hands::SpreadMenu() {
    return Sight::Find("Menu/Spread") || Tap("Menu/Open");
}

} // namespace halvek
