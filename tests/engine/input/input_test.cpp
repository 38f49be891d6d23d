/*
 * Checks that input posted faster than frames pass is spread over several frames, so that no
 * press, release or key is lost.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace halvek {

TEST(Input, AWholeDragInsideOneFrameIsSeenAsPressMoveRelease) {
    Input::Reset();
    Input::PostPointerButton({10, 10}, true);
    Input::PostPointerMove({50, 10});
    Input::PostPointerMove({90, 10});
    Input::PostPointerButton({90, 10}, false);

    // Four events take three frames: the press at 10, both moves merged into one at 90, then the
    // release, which still counts as a touch until the next frame.
    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition().x, 10);

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerHeld() && !Input::PointerWentDown());
    EXPECT_EQ(Input::PointerPosition().x, 90);

    Input::BeginFrame();
    EXPECT_TRUE(Input::PointerWentUp());
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST(Input, FastTypingKeepsTheOrderAndCountOfItsKeys) {
    Input::Reset();
    Input::PostText("ab");
    Input::PostKey(Key::Backspace, true);
    Input::PostKey(Key::Backspace, true);
    Input::PostText("c");

    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Input::BeginFrame();
        seen += Input::TypedText() + (Input::KeyWentDown(Key::Backspace) ? "<|" : "|");
    }
    // Each Backspace gets its own frame, and the fifth frame is empty.
    EXPECT_EQ(seen, "ab|<|<|c||");
}

} // namespace halvek
