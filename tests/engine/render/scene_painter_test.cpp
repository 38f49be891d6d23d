#include "engine/render/scene_painter.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

#include <fmt/format.h>

#include <algorithm>

namespace halvek {
namespace {

using ScenePainterTest = EngineTest;

TEST_F(ScenePainterTest, PaintsByLayerThenSortingOrderThenFarthestFirstThenTreeOrder) {
    // Along its axis, so that sprites on both sides of the camera give nearnesses of both signs.
    Build(R"({"Camera": {"fieldOfView": 60}})")->GetComponent<Camera>()->transparencySortMode =
        TransparencySortMode::Orthographic;
    constexpr const char* kLayers[] = {"Default", "Far", "Near"};
    RandomGenerator dice(3);

    // Ties in every field, and sorting orders below zero.
    struct Expected {
        int layer;
        int sortingOrder;
        float nearness;
        int tree;
        auto operator<=>(const Expected&) const = default;
    };
    std::vector<Expected> expected;
    for (int i = 0; i < 120; ++i) {
        const int layer = dice.Range(0, 3);
        const int sortingOrder = dice.Range(-2, 3);
        const Vector3 position(dice.Range(-2, 3) * 4.0f, 0.0f, dice.Range(-3, 4) * 10.0f);
        const Ref<Object> sprite =
            Build(fmt::format(R"({{"layer": "{}", "position": [{}, {}, {}],
            "SpriteRenderer": {{"size": [1, 1], "sortingOrder": {}, "color": "#{:02x}0000"}}}})",
                              kLayers[layer], position.x, position.y, position.z, sortingOrder, i));
        sprite->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::White()));
        expected.push_back({layer, sortingOrder, -position.z, i});
    }
    std::ranges::sort(expected);

    ScenePainter painter;
    const DrawList& list = painter.Paint();
    std::vector<int> painted;
    for (std::size_t i = 0; i < list.Vertices().size(); i += 4) painted.push_back(list.Vertices()[i].color.r);
    std::vector<int> order;
    for (const Expected& sprite : expected) order.push_back(sprite.tree);
    EXPECT_EQ(painted, order);
}

} // namespace
} // namespace halvek
