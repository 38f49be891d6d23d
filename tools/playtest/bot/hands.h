#pragma once

#include "engine/scene/object.h"
#include "ui/dashboard/ui_dashboard_mode.h"

namespace halvek {

class Player;

/// The bot's way round the screens, at a person's pace. The battle can open a popup at any moment, so nothing
/// here insists: what cannot be touched is reported as false, and tried again on a later turn.
class Hands {
public:
    explicit Hands(Player& player) : _player(player) {}

    Player& player() const { return _player; }

    bool Tap(std::string_view path);
    bool Tap(Ref<Object> target);
    /// For buying the same thing over and over, without looking up in between.
    bool TapQuickly(Ref<Object> target);
    /// Moves `target` until its middle lies on that of `destination`. If it is buried, or too near for a drag
    /// to begin, this only pushes the top of the pile aside.
    bool Drag(Ref<Object> target, Ref<Object> destination);
    void Back();

    /// Deals with the title, the saver or the topmost popup. False when nothing was in the way.
    bool ClearTheWay();
    /// Shows a screen of the lower half.
    bool Show(DASHBOARD_MODE mode);
    /// Opens a popup of the menu's side strip.
    bool OpenFromMenu(std::string_view button);

private:
    bool SpreadMenu();

    Player& _player;
};

} // namespace halvek
