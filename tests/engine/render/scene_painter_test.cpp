#include "engine/render/scene_painter.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <climits>

namespace halvek {
namespace {

using ScenePainterTest = EngineTest;

TEST_F(ScenePainterTest, PaintsByLayerThenSortingOrderThenFarthestFirstThenTreeOrder) {
    // Along its axis, so that sprites on both sides of the camera give nearnesses of both signs.
    Build(R"({"Camera": {"fieldOfView": 60}})")->GetComponent<Camera>()->transparencySortMode =
        TransparencySortMode::Orthographic;
    constexpr const char* kLayers[] = {"Default", "Far", "Near"};
    RandomGenerator dice(3);

    // Ties in every field, and sorting orders below zero. Few sprites, many, and many with sorting orders
    // spread too far for them to be counted out in a few passes.
    struct Expected {
        int layer;
        int sortingOrder;
        float nearness;
        int tree;
        auto operator<=>(const Expected&) const = default;
    };
    const struct {
        int count;
        std::array<int, 5> sortingOrders;
    } cases[] = {
        {40, {-2, -1, 0, 1, 2}},
        {250, {-2, -1, 0, 1, 2}},
        {250, {INT_MIN, -1, 0, 7, INT_MAX}},
    };
    for (const auto& [count, sortingOrders] : cases) {
        for (Object& object : Scene::objects()) {
            if (object.GetComponent<SpriteRenderer>()) object.Destroy();
        }
        RunFrames();
        std::vector<Expected> expected;
        for (int i = 0; i < count; ++i) {
            const int layer = dice.Range(0, 3);
            const int sortingOrder = sortingOrders[dice.Range(0, 5)];
            // Whole tens tie often; the odd quarter sets the low bits of some.
            const float z = dice.Range(-3, 4) * 10.0f + dice.Range(0, 3) * 0.25f;
            const Vector3 position(dice.Range(-2, 3) * 4.0f, 0.0f, z);
            const Ref<Object> sprite = Build(fmt::format(R"({{"layer": "{}", "position": [{}, {}, {}],
                "SpriteRenderer": {{"size": [1, 1], "sortingOrder": {}, "color": "#{:02x}{:02x}00"}}}})",
                                                         kLayers[layer], position.x, position.y, position.z,
                                                         sortingOrder, i % 256, i / 256));
            sprite->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::White()));
            expected.push_back({layer, sortingOrder, -position.z, i});
        }
        std::ranges::sort(expected);

        ScenePainter painter;
        const DrawList& list = painter.Paint();
        std::vector<int> painted;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) {
            const Color32 color = list.Vertices()[i].color;
            painted.push_back(color.r + color.g * 256);
        }
        std::vector<int> order;
        for (const Expected& sprite : expected) order.push_back(sprite.tree);
        EXPECT_EQ(painted, order) << count << " sprites, sorting orders up to " << sortingOrders.back();
    }
}

} // namespace
} // namespace halvek
