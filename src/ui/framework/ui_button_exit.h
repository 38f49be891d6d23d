/*
 * Offers a click action that asks the main loop to quit.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/loop.h"

namespace halvek {

/// Quits the game.
class UIButtonExit : public Component {
public:
    static void Describe(Fields<UIButtonExit>& fields) { HALVEK_ACTIONS(fields, OnClickExit); }

    void OnClickExit() { Loop::RequestQuit(); }
};

} // namespace halvek
