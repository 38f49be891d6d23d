#include "platform/graphics/window.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <cstdlib>

namespace halvek {
namespace {

constexpr int kEventPolls = 20;
constexpr double kEventWait = 0.01;

int NoteWindowEvent(void* seen, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT) static_cast<std::vector<int>*>(seen)->push_back(event->window.event);
    return 0;
}

// The test "platform.window_on_a_display" gives it a display of its own. Elsewhere there may be none, or the
// developer's desktop, where a window would open under the mouse.
TEST(WindowOnADisplay, OpensAtTheSizeItKeepsWithoutGrowingFirst) {
    if (!std::getenv("HALVEK_TEST_DISPLAY")) GTEST_SKIP() << "needs a display of its own";
    std::vector<int> seen;
    // Shutting the video system down forgets the watch.
    SDL_AddEventWatch(&NoteWindowEvent, &seen);
    Window window("Halvek test");
    for (int i = 0; i < kEventPolls; ++i) {
        window.WaitForEvents(kEventWait);
        window.PollEvents();
    }
    EXPECT_THAT(seen, testing::Contains(SDL_WINDOWEVENT_SHOWN));
    EXPECT_THAT(seen, testing::Not(testing::Contains(SDL_WINDOWEVENT_SIZE_CHANGED)));
}

} // namespace
} // namespace halvek
