#pragma once

#include "engine/math/rect.h"
#include "engine/math/vector.h"

#include <memory>

namespace halvek {

class Texture;

enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The play area as the game sees it: the window without its bars, in real pixels from the bottom left.
class Screen {
public:
    static constexpr int kCanvasWidth = 360;
    static constexpr int kCanvasHeight = 640;

    static int Width();
    static int Height();
    static Vector2 Size();
    static Rect SafeArea();
    static ScreenOrientation Orientation();

    /// Makes the screen the largest area of the canvas's shape that fits a window.
    static void FitWindow(int width, int height);

    /// Where the screen lies in the window.
    static Rect AreaInWindow();
    static Vector2 WindowSize();

    /// Frames a second that the window is held to; 0 or less leaves the pace to the display.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int rate);

    /// Display refreshes a frame waits for; while above 0 the target frame rate is ignored.
    static int VSyncCount();
    static void SetVSyncCount(int count);

    /// Whether the system's screen saver is held off.
    static bool KeepAwake();
    static void SetKeepAwake(bool keepAwake);

    /// Draws the scene as it stands and returns the picture. Throws when no graphics device can be had.
    static std::shared_ptr<Texture> Capture();
};

} // namespace halvek
