#pragma once

#include "engine/math/random.h"
#include "engine/render/scene_painter.h"
#include "engine/scene/object.h"

#include <functional>
#include <unordered_map>

namespace halvek {

class Player;

/// A player with no idea what it is doing: it touches, drags, holds, types and presses keys at random,
/// favouring what it has touched least. The same seed gives the same moves.
class Monkey {
public:
    /// `minimise` keeps the game minimised for a number of seconds.
    Monkey(Player& player, std::uint64_t seed, std::function<void(double)> minimise);

    /// Every few hundred moves it also goes back to the battle, and throws if there is no way there.
    void Move();

private:
    struct Target {
        Ref<Object> object;
        Vector2 point;
    };

    void Tap();
    void TapRepeatedly();
    void TapInMenu();
    void TapAnywhere();
    void Hold();
    void DragFigureOntoFigure();
    void DragFigureOntoTeam();
    void DragToTarget();
    void Swipe();
    void InterruptTouch();
    void Scroll();
    void PressBack();
    void Type();
    void Wait();
    void Minimise();
    void ResizeWindow();

    void DragFigureOnto(const char* group);
    void ReturnToBattle();
    void TakeWayOut();

    /// A point of the screen when nothing can be touched.
    template <class Handler>
    Target Choose();
    Vector2 AnyChildOf(const char* path);
    Vector2 AnyPoint();

    Player& _player;
    RandomGenerator _dice;
    std::function<void(double)> _minimise;
    ScenePainter _painter;
    std::unordered_map<std::string, int> _touchesByPath;
    int _moves = 0;
};

} // namespace halvek
