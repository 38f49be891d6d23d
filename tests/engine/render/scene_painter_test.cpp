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
    // Along its axis, so that sprites on both sides of the camera give nearnesses of both signs. It leaves
    // out one layer, whose renderers are noted by the walk but not painted.
    const Ref<Object> camera =
        Build(R"({"Camera": {"fieldOfView": 60, "layers": ["Default", "Far", "Mid", "Near"]}})");
    camera->GetComponent<Camera>()->transparencySortMode = TransparencySortMode::Orthographic;
    RandomGenerator dice(3);

    // Ties in every field, and sorting orders below zero. Few sprites, many, and many with sorting orders
    // spread too far for them to fit beside the place's number; then keys that fill that word exactly or by
    // one bit too many, and keys narrow enough for every number of passes down to none, with unseen sprites
    // among the seen, which part sprites that tie and come one after another; many such sprites without any
    // between them; and sprites that all tie, parted by unseen ones into enough runs to reach the radix sort
    // with no passes.
    struct Expected {
        int layer;
        int sortingOrder;
        float nearness;
        int tree;
        auto operator<=>(const Expected&) const = default;
    };
    const std::vector<const char*> threeLayers{"Default", "Far", "Near"};
    const std::vector<float> bothSides{-30.0f, -29.75f, -10.0f, -0.25f, 0.0f, 0.5f, 10.0f, 10.25f, 30.0f};
    const struct {
        int count;
        int unseen;
        std::array<int, 5> sortingOrders;
        std::vector<const char*> layers;
        std::vector<float> depths;
    } cases[] = {
        {40, 0, {-2, -1, 0, 1, 2}, threeLayers, bothSides},
        {250, 0, {-2, -1, 0, 1, 2}, threeLayers, bothSides},
        {250, 0, {INT_MIN, -1, 0, 7, INT_MAX}, threeLayers, bothSides},
        {250, 0, {-5000, -1, 0, 7, 5000}, threeLayers, bothSides},
        {250, 0, {-(1 << 20), -1, 0, 7, 1 << 20}, threeLayers, bothSides},
        {250, 0, {-(1 << 21), -1, 0, 7, 1 << 21}, threeLayers, bothSides},
        {200, 100, {5, 6, 7, 8, 9}, {"Far", "Near"}, {20.0f, 20.25f, 20.5f, 20.75f}},
        {100, 60, {-2, -1, 0, 1, 2}, {"Mid"}, {16.0f, 16.125f, 16.25f}},
        {100, 60, {-2, -1, 0, 1, 2}, threeLayers, {20.0f}},
        {100, 60, {3, 3, 3, 3, 3}, {"Mid"}, {20.0f}},
        {250, 0, {1, 1, 1, 2, 2}, {"Far"}, {20.0f, 20.25f}},
        {200, 200, {3, 3, 3, 3, 3}, {"Mid"}, {20.0f}},
    };
    for (const auto& [count, unseen, sortingOrders, layers, depths] : cases) {
        for (Object& object : Scene::objects()) {
            if (object.GetComponent<SpriteRenderer>()) object.Destroy();
        }
        RunFrames();
        std::vector<Expected> expected;
        for (int i = 0, seen = 0; seen < count; ++i) {
            const bool shown = dice.Range(0, count + unseen) < count;
            const char* layer = shown ? layers[dice.Range(0, int(layers.size()))] : "UI";
            const int sortingOrder = sortingOrders[dice.Range(0, 5)];
            const Vector3 position(dice.Range(-2, 3) * 4.0f, 0.0f, depths[dice.Range(0, int(depths.size()))]);
            const Ref<Object> sprite =
                Build(fmt::format(R"({{"layer": "{}", "position": [{}, {}, {}],
                "SpriteRenderer": {{"size": [1, 1], "sortingOrder": {}, "color": "#{:02x}{:02x}00"}}}})",
                                  layer, position.x, position.y, position.z, sortingOrder, i % 256, i / 256));
            sprite->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::White()));
            if (!shown) continue;
            expected.push_back({int(sprite->layer()), sortingOrder, -position.z, i});
            ++seen;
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
        EXPECT_EQ(painted, order) << count << " sprites, sorting orders up to " << sortingOrders.back()
                                  << ", depths up to " << depths.back();
    }
}

TEST_F(ScenePainterTest, KeptPositionsFollowMovesAboveThemAndEmptyPlacesArePassedOver) {
    const Ref<Object> camera = Build(R"({"Camera": {"fieldOfView": 60}})");
    camera->GetComponent<Camera>()->transparencySortMode = TransparencySortMode::Orthographic;
    const auto sprite = [](int id, float depth) {
        const Ref<Object> made = Build(fmt::format(
            R"({{"position": [0, 0, {}], "SpriteRenderer": {{"size": [1, 1], "color": "#{:02x}0000"}}}})",
            depth, id));
        made->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::White()));
        return made;
    };
    // The first sprite two objects down, the second at the top between the places that the first takes.
    const Ref<Object> top = Build("{}", "top");
    const Ref<Object> middle = Build("{}", "middle");
    middle->SetParent(top, Keep::Local);
    const Ref<Object> first = sprite(1, 10.0f);
    first->SetParent(middle, Keep::Local);
    sprite(2, 15.0f);

    ScenePainter painter;
    const auto painted = [&] {
        const DrawList& list = painter.Paint();
        std::vector<int> ids;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) ids.push_back(list.Vertices()[i].color.r);
        return ids;
    };
    EXPECT_THAT(painted(), testing::ElementsAre(2, 1));
    top->transform().SetLocalPosition({0.0f, 0.0f, 10.0f});
    EXPECT_THAT(painted(), testing::ElementsAre(1, 2));
    middle->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    EXPECT_THAT(painted(), testing::ElementsAre(2, 1));

    // The first taken from under `middle` leaves an empty place there, which a walk may pass over.
    sprite(3, 12.0f)->SetParent(middle, Keep::Local);
    first->SetParent({}, Keep::World);
    EXPECT_THAT(painted(), testing::ElementsAre(2, 3, 1));
    // A move of its own, with nothing above it changed since its position was kept.
    first->transform().SetLocalPosition({0.0f, 0.0f, 13.0f});
    EXPECT_THAT(painted(), testing::ElementsAre(2, 1, 3));

    // A parent notes whether it has children, which must still hold once a read of the list has closed the
    // empty place, once the last child has gone, and once another comes.
    ASSERT_EQ(middle->children().size(), 1);
    EXPECT_THAT(painted(), testing::ElementsAre(2, 1, 3));
    middle->children()[0].Destroy();
    RunFrames();
    EXPECT_THAT(painted(), testing::ElementsAre(2, 1));
    sprite(4, 11.0f)->SetParent(middle, Keep::Local);
    EXPECT_THAT(painted(), testing::ElementsAre(2, 1, 4));
}

TEST_F(ScenePainterTest, RenderersAreDrawnExactlyWhereTheirOwnDrawPutsThem) {
    const Ref<Object> camera = Build(R"({"position": [0, 0, -40], "Camera": {"fieldOfView": 60}})");
    const auto sprite = [](int id, std::string_view placement, const Ref<Object>& parent) {
        const Ref<Object> made =
            Build(fmt::format(R"({{{}, "SpriteRenderer": {{"size": [2, 1], "color": "#{:02x}0000"}}}})",
                              placement, id),
                  fmt::format("Sprite{}", id));
        made->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::White()));
        if (parent) made->SetParent(parent, Keep::Local);
        return made;
    };
    // Turned, stretched and moved at every level: a sprite on an object with children, two that share a
    // parent without one of their own, and one further down.
    const Ref<Object> top =
        sprite(1, R"("position": [3, 1, 20], "rotation": [10, 20, 30], "scale": [2, 1, 1])", {});
    const Ref<Object> middle =
        Build(R"({"position": [1, 2, 3], "rotation": [0, 45, 5], "scale": [1, 0.5, 3]})");
    middle->SetParent(top, Keep::Local);
    sprite(2, R"("position": [-1, 0, 2], "rotation": [30, 0, 0])", middle);
    const Ref<Object> third = sprite(3, R"("position": [2, 1, -1], "scale": [0.5, 2, 1])", middle);
    sprite(4, R"("position": [0, 3, 0], "rotation": [0, 0, 60], "scale": [3, 3, 3])", third);

    ScenePainter painter;
    for (const Vector3& move : {Vector3(0.0f), Vector3(-2.0f, 0.5f, 4.0f)}) {
        middle->transform().SetLocalPosition(middle->transform().localPosition() + move);
        const DrawList& painted = painter.Paint();
        for (const Ref<SpriteRenderer>& renderer : Scene::FindComponents<SpriteRenderer>()) {
            DrawList alone;
            alone.BeginView(camera->GetComponent<Camera>()->MakeView());
            renderer->Draw(alone);
            ASSERT_EQ(alone.Vertices().size(), 4u);
            std::vector<Vector3> expected, found;
            for (const Vertex& vertex : alone.Vertices()) expected.push_back(vertex.position);
            for (const Vertex& vertex : painted.Vertices()) {
                if (vertex.color.r == alone.Vertices()[0].color.r) found.push_back(vertex.position);
            }
            EXPECT_EQ(found, expected) << renderer->object().Path();
        }
    }
}

// A short list of children is walked by its parent's bits and a long one by its bytes. Either way the walk
// draws the active children in their order and passes over idle ones and empty places, whatever was done to
// the list: children shown, hidden, moved, taken away or destroyed, as the list grows past the bits and
// shrinks below them again.
TEST_F(ScenePainterTest, ActiveChildrenAreDrawnInOrderAsAListGrowsPastItsBitsAndShrinks) {
    Build(R"({"Camera": {"fieldOfView": 60}})");
    const Ref<Object> parent = Build(R"({"position": [0, 0, 10]})", "parent");
    // Where children taken from the list wait, drawn by nobody.
    const Ref<Object> aside = Build(R"({"active": false})", "aside");
    struct Child {
        Ref<Object> object;
        int id;
    };
    std::vector<Child> children;
    int made = 0;
    const auto add = [&](bool active) {
        const int id = made++;
        const Ref<Object> child = Build(fmt::format(
            R"({{"active": {}, "SpriteRenderer": {{"size": [1, 1], "color": "#{:02x}{:02x}00"}}}})", active,
            id % 256, id / 256));
        child->GetComponent<SpriteRenderer>()->SetSprite(Sprite::FromTexture(Texture::White()));
        child->SetParent(parent, Keep::Local);
        children.push_back({child, id});
    };
    const auto take = [&](std::size_t at, bool destroy) {
        if (destroy) {
            children[at].object->Destroy();
            RunFrames();
        } else {
            // Leaves an empty place until the list is read.
            children[at].object->SetParent(aside, Keep::Local);
        }
        children.erase(children.begin() + static_cast<std::ptrdiff_t>(at));
    };
    ScenePainter painter;
    RandomGenerator dice(11);
    for (int step = 0; step < 600; ++step) {
        // Up to 90 children and down to 30, twice.
        const std::size_t target = step % 300 < 150 ? 90 : 30;
        if (children.size() < target) add(dice.Range(0, 4) != 0);
        if (children.size() > target) take(dice.Range(0, static_cast<int>(children.size())), step % 2 == 0);
        const std::size_t at = dice.Range(0, static_cast<int>(children.size()));
        switch (dice.Range(0, 5)) {
            case 0:
            case 1: children[at].object->SetActive(!children[at].object->activeSelf()); break;
            case 2: {
                const int to = dice.Range(0, static_cast<int>(children.size()));
                children[at].object->SetSiblingIndex(to);
                const Child moved = children[at];
                children.erase(children.begin() + static_cast<std::ptrdiff_t>(at));
                children.insert(children.begin() + to, moved);
                break;
            }
            case 3:
                take(at, step % 3 == 0);
                add(true);
                break;
            default:
                if (step % 7 == 0) parent->SetActive(!parent->activeSelf());
        }

        std::vector<int> expected;
        for (const auto& [child, id] : children) {
            if (parent->activeSelf() && child->activeSelf()) expected.push_back(id);
        }
        const DrawList& list = painter.Paint();
        std::vector<int> painted;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
            painted.push_back(list.Vertices()[i].color.r + list.Vertices()[i].color.g * 256);
        ASSERT_EQ(painted, expected) << "step " << step << ", " << children.size() << " children";
    }
}

} // namespace
} // namespace halvek
