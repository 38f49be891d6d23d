/*
 * Keeps the window's size, the play area fitted into it and the frame settings in one shared state
 * behind static methods. `FitWindow` sets both sizes together, and `AreaInWindow` centres the one
 * in the other. `Capture` paints the scene afresh at the current size.
 */
#include "engine/render/screen.h"

#include "engine/core/service.h"
#include "engine/render/graphics_device.h"
#include "engine/render/scene_painter.h"

namespace halvek {
namespace {

struct ScreenState {
    Vector2Int window{Screen::kCanvasWidth, Screen::kCanvasHeight};
    Vector2Int size = window;
    int targetFrameRate = 0;
    int vSyncCount = 1;
    bool keepAwake = false;
};

constinit ScreenState g_screen;

} // namespace

int Screen::Width() {
    return g_screen.size.x;
}

int Screen::Height() {
    return g_screen.size.y;
}

Vector2 Screen::Size() {
    return g_screen.size;
}

Rect Screen::SafeArea() {
    return Rect::FromCorners(Vector2(0.0f), Size());
}

ScreenOrientation Screen::Orientation() {
    return ScreenOrientation::Portrait;
}

void Screen::FitWindow(int width, int height) {
    if (width <= 0 || height <= 0) return;
    const Vector2 canvas(kCanvasWidth, kCanvasHeight);
    // The smaller ratio keeps the whole canvas inside the window: 1000 by 800 gives min(2.78,
    // 1.25), so the screen becomes 450 by 800. The lower bound below keeps a sliver of a window
    // from rounding to nothing.
    const float scale = std::min(width / canvas.x, height / canvas.y);
    g_screen.window = {width, height};
    g_screen.size = glm::max(glm::round(canvas * scale), 1.0f);
}

Rect Screen::AreaInWindow() {
    // Halved in whole pixels: 551 spare columns put 275 on the left and 276 on the right.
    const Vector2 corner = (g_screen.window - g_screen.size) / 2;
    return Rect::FromCorners(corner, corner + Size());
}

Vector2 Screen::WindowSize() {
    return g_screen.window;
}

int Screen::TargetFrameRate() {
    return g_screen.targetFrameRate;
}

void Screen::SetTargetFrameRate(int rate) {
    g_screen.targetFrameRate = rate;
}

int Screen::VSyncCount() {
    return g_screen.vSyncCount;
}

void Screen::SetVSyncCount(int count) {
    g_screen.vSyncCount = count;
}

bool Screen::KeepAwake() {
    return g_screen.keepAwake;
}

void Screen::SetKeepAwake(bool keepAwake) {
    g_screen.keepAwake = keepAwake;
}

std::shared_ptr<Texture> Screen::Capture() {
    ScenePainter painter;
    return std::make_shared<Texture>(
        Service<GraphicsDevice>::Get().Capture(painter.Paint(), Width(), Height()), "Screen");
}

} // namespace halvek
