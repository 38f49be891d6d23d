/*
 * Checks that a camera's conversions between world and screen agree with the draw list and with
 * rays, and that bars around the picture leave them unchanged. The window size is shared static
 * state, so each test fits its own and the fixture restores the canvas size.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"
#include "support/engine_test.h"

namespace halvek {

class CameraTest : public EngineTest {
protected:
    ~CameraTest() override { Screen::FitWindow(Screen::kCanvasWidth, Screen::kCanvasHeight); }
};

TEST_F(CameraTest, ConversionsAgreeWithWhatIsDrawnAndWithRays) {
    Screen::FitWindow(1080, 1920);
    const Ref<Camera> camera = Build(R"({"position": [5, 120, -90], "rotation": [35, 10, 0],
        "Camera": {"fieldOfView": 40, "viewport": [0, 0.5, 1, 0.5]}})")
                                   ->GetComponent<Camera>();
    const Vector3 onFloor(40, 0, 110);
    const Vector3 screen = camera->WorldToScreenPoint(onFloor);
    // The viewport is the upper half of 1920 pixels, so it begins at 960.
    EXPECT_GT(screen.y, 960);

    DrawList list;
    list.BeginView(camera->MakeView());
    EXPECT_LT(Distance(*list.ToPixels(onFloor), Vector2(screen)), 0.01f);
    EXPECT_LT(Distance(camera->ScreenToWorldPoint(screen), onFloor), 0.01f);

    const Ray ray = camera->ScreenPointToRay(screen);
    EXPECT_LT(Distance(*ray.HitFloor(0, 1000), onFloor), 0.01f);
    // The point lies about 236 units from the camera, so a reach of 100 stops short.
    EXPECT_FALSE(ray.HitFloor(0, 100));
    EXPECT_FALSE(ray.HitFloor(500, 1000));
}

TEST_F(CameraTest, AWindowOfAnotherShapeGetsBarsAndMovesNothing) {
    const Ref<Camera> camera = Build(R"({"Camera": {"orthographic": true}})")->GetComponent<Camera>();
    Screen::FitWindow(540, 1170);
    EXPECT_EQ(Screen::AreaInWindow(), (Rect{0, 105, 540, 960}));
    Screen::FitWindow(1000, 701);
    // 701 * 9 / 16 is 394.3, cut to 394, which leaves 303 on either side.
    EXPECT_EQ(Screen::AreaInWindow(), (Rect{303, 0, 394, 701}));
    // Points count from the picture's corner, not the window's. The width follows the exact 9:16
    // shape, 100 * 9 / 16 = 56.25, not the rounded 394 pixels.
    EXPECT_EQ(camera->ScreenToWorldPoint({394, 701, 0}), Vector3(56.25f, 100, 0));
}

} // namespace halvek
