#include "engine/render/scene_painter.h"

#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <limits>

namespace halvek {
namespace {

/// How far ahead walks over objects and renderers start fetching them.
constexpr int kFetchAhead = 4;

/// Every value that a layer can hold.
constexpr std::size_t kLayerCount =
    std::size_t{std::numeric_limits<std::underlying_type_t<RenderLayer>>::max()} + 1;

/// What shows where no camera paints, and in the bars of a window of another shape.
constexpr Color kBehindEverything{0.055f, 0.063f, 0.09f};

/// Unsigned numbers in the same order as the values.
std::uint32_t Ordered(int value) {
    return std::bit_cast<std::uint32_t>(value) ^ 0x80000000u;
}

/// For finite values; both zeros are the same.
std::uint32_t Ordered(float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value + 0.0f);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

} // namespace

ScenePainter::Place::Place(RenderLayer layer, int sortingOrder, float nearness, std::uint32_t index)
    : layerAndOrder(std::uint64_t{static_cast<std::uint8_t>(layer)} << 32 | Ordered(sortingOrder)),
      nearnessAndIndex(std::uint64_t{Ordered(nearness)} << 32 | index) {}

const DrawList& ScenePainter::Paint() {
    GlyphAtlas::Shared().Trim();
    _list.Reset(kBehindEverything);
    _renderers.clear();
    for (const Object& object : Scene::objects()) Collect(object);
    for (const Ref<Camera>& camera : Camera::All()) PaintView(*camera);
    return _list;
}

void ScenePainter::Collect(const Object& object) {
    if (!object.activeInHierarchy()) return;
    bool descend = true;
    object.ForEachPainter(kRendererRole, [&](Component& component) {
        auto& renderer = static_cast<Renderer&>(component);
        if (renderer.enabled() && !renderer.IsBlank()) {
            _renderers.push_back(
                {&renderer, object.layer(), renderer.SortingOrder(), object.transform().position()});
        }
        if (renderer.DrawsDescendants()) descend = false;
    });
    if (!descend) return;
    // Most children of a pool's object lie idle, and their parent knows that without fetching them. An
    // object's components lie apart from it, and are fetched once the object has arrived.
    const OwnedRange<Object> children = object.children();
    const std::span<const std::uint8_t> active = object.childrenActive();
    const int count = children.size();
    for (int i = 0; i < count; ++i) {
        if (i + 2 * kFetchAhead < count && active[i + 2 * kFetchAhead])
            children[i + 2 * kFetchAhead].Prefetch();
        if (i + kFetchAhead < count && active[i + kFetchAhead])
            children[i + kFetchAhead].PrefetchComponents();
        if (active[i]) Collect(children[i]);
    }
}

void ScenePainter::PaintView(const Camera& camera) {
    const View view = camera.MakeView();
    if (view.viewport.width <= 0 || view.viewport.height <= 0) return;
    _list.BeginView(view);
    if (camera.background.a > 0.0f) FillViewport(camera);

    const bool alongAxis =
        camera.orthographic || camera.transparencySortMode == TransparencySortMode::Orthographic;
    // Asked once a layer rather than once a renderer.
    std::bitset<kLayerCount> seen;
    for (std::size_t layer = 0; layer < kLayerCount; ++layer) seen[layer] = camera.Sees(RenderLayer(layer));

    _visible.clear();
    for (std::uint32_t index = 0; index < _renderers.size(); ++index) {
        const auto& [renderer, layer, sortingOrder, position] = _renderers[index];
        if (!seen[static_cast<std::uint8_t>(layer)]) continue;
        const float depth = alongAxis ? glm::dot(position, view.forward) : Distance(position, view.position);
        if (std::isfinite(depth)) _visible.emplace_back(layer, sortingOrder, -depth, index);
    }
    std::ranges::sort(_visible, std::less());

    // The renderers lie apart in memory, and in the order of painting even more so.
    for (std::size_t i = 0; i < _visible.size(); ++i) {
        if (i + kFetchAhead < _visible.size())
            __builtin_prefetch(_renderers[_visible[i + kFetchAhead].index()].renderer);
        Renderer& renderer = *_renderers[_visible[i].index()].renderer;
        try {
            renderer.Draw(_list);
        } catch (...) {
            Errors::ReportCaught(renderer.object().Path());
            // It may have left a clip rectangle or an opacity behind.
            _list.BeginView(view);
        }
    }
}

void ScenePainter::FillViewport(const Camera& camera) {
    const float distance = (camera.nearClip + camera.farClip) * 0.5f;
    Vertex* vertex = _list.AddQuads(*Texture::White(), 1).data();
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        (vertex++)->Set(camera.ViewportToWorldPoint({corner, distance}), {}, VertexColor(camera.background));
    }
}

} // namespace halvek
