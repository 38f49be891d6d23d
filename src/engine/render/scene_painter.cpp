#include "engine/render/scene_painter.h"

#include "engine/core/errors.h"
#include "engine/render/camera.h"
#include "engine/render/paint_walk.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <utility>

namespace halvek {
namespace {

/// How far ahead the walk over the renderers starts fetching them.
constexpr int kFetchAhead = 4;

/// Every value that a layer can hold.
constexpr std::size_t kLayerCount =
    std::size_t{std::numeric_limits<std::underlying_type_t<RenderLayer>>::max()} + 1;

/// Room for the renderers of a small scene, in the first frame.
constexpr std::size_t kFirstRoom = 256;

/// Below this many places a comparison sort costs less than the passes of a radix sort.
constexpr std::size_t kFewPlaces = 64;
/// The widest digit of a pass of the radix sort; its counts still fit in the nearest cache.
constexpr int kMostDigitBits = 11;

/// The most passes that a key of 64 bits less the index of a place needs.
constexpr int kMostPasses = 6;

/// Sorts words by their bits from `lowBit` on, in passes over digits of `digitBits`, least significant digit
/// first. Each pass keeps the order of words with equal digits, so words with equal keys keep theirs.
struct RadixSort {
    std::uint64_t* words;
    std::uint64_t* spare;
    std::size_t count;
    int lowBit;
    int digitBits;
    /// Room for the counts of `kMostPasses` passes.
    std::uint32_t* starts;

    /// Sorts the words that `wordOf(i)` makes for each i below `count`, which are written to `words` as they
    /// are counted, and returns `words` or `spare`, whichever holds the result.
    template <int Passes, class WordOf>
    const std::uint64_t* Run(const WordOf& wordOf) const {
        static_assert(Passes <= kMostPasses);
        const std::size_t digits = std::size_t{1} << digitBits;
        const std::uint64_t mask = digits - 1;
        std::fill_n(starts, Passes * digits, 0u);
        // Every pass counted in one go, written out pass by pass.
        const auto countDigits = [&]<std::size_t... Pass>(std::index_sequence<Pass...>) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::uint64_t word = wordOf(i);
                words[i] = word;
                const std::uint64_t key = word >> lowBit;
                (++starts[Pass * digits + (key >> (Pass * digitBits) & mask)], ...);
            }
        };
        countDigits(std::make_index_sequence<Passes>());
        std::uint64_t* from = words;
        std::uint64_t* to = spare;
        for (int pass = 0; pass < Passes; ++pass) {
            std::uint32_t* start = starts + pass * digits;
            const int shift = lowBit + pass * digitBits;
            // A digit that all words share moves none of them.
            if (start[from[0] >> shift & mask] == count) continue;
            std::uint32_t sum = 0;
            for (std::size_t digit = 0; digit < digits; ++digit) sum += std::exchange(start[digit], sum);
            for (std::size_t i = 0; i < count; ++i) to[start[from[i] >> shift & mask]++] = from[i];
            std::swap(from, to);
        }
        return from;
    }
};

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

Matrix4 ScenePainter::WorldBelow(const Branch* above, const Transform& transform) {
    // The same product as `Transform::LocalToWorld`, with the part above taken from the walk.
    const Transform* parent = transform.parent();
    if (!parent) return transform.LocalMatrix();
    if (above && above->transform == parent) return above->World() * transform.LocalMatrix();
    return transform.LocalToWorld();
}

const Matrix4& ScenePainter::Branch::World() const {
    if (!world) world = WorldBelow(above, *transform);
    return *world;
}

const DrawList& ScenePainter::Paint() {
    GlyphAtlas::Shared().Trim();
    _list.Reset(kBehindEverything);
    _rendererCount = 0;
    _worlds.clear();
    _branch = nullptr;
    for (const Object& object : Scene::objects()) Collect(object, 0);
    _changesAtWalk = Transform::ChangesSoFar();
    for (const Ref<Camera>& camera : Camera::All()) PaintView(*camera);
    return _list;
}

void ScenePainter::Collect(const Object& object, std::uint64_t latestAbove) {
    if (!object.activeInHierarchy()) return;
    // Asked only of an object with children, as it makes no difference to one without.
    const bool hasChildren = PaintWalk::MayHaveChildren(object);
    bool descend = true;
    // Worked out once an object, which may have several renderers.
    std::optional<Vector3> position;
    // The place in `_worlds` of the object's world matrix, which its renderers share.
    std::uint32_t ownWorld = kNoWorld;
    PaintWalk::ForEachPainter(
        object, kRendererRole, [&](Component & component, PaintRole) __attribute__((always_inline)) {
            auto& renderer = static_cast<Renderer&>(component);
            if (renderer.enabled() && !renderer.IsBlank()) {
                // The walk knows what has changed above, which spares each object a walk back up.
                if (!position) position = object.transform().PositionBelow(latestAbove);
                if (_rendererCount == _renderers.size())
                    _renderers.resize(std::max(kFirstRoom, 2 * _renderers.size()));
                std::uint32_t world = kNoWorld;
                if (renderer.drawsFromWorldMatrix()) {
                    if (ownWorld == kNoWorld) {
                        ownWorld = static_cast<std::uint32_t>(_worlds.size());
                        _worlds.push_back(WorldBelow(_branch, object.transform()));
                    }
                    world = ownWorld;
                }
                _renderers[_rendererCount++] = {&renderer, object.layer(), renderer.SortingOrder(), *position,
                                                world};
            }
            if (hasChildren && renderer.DrawsDescendants()) descend = false;
        });
    if (!descend || !hasChildren) return;
    const std::uint64_t latest = std::max(latestAbove, object.transform().changeCount());
    Branch branch{_branch, &object.transform()};
    if (ownWorld != kNoWorld) branch.world = _worlds[ownWorld];
    const Branch* const outer = std::exchange(_branch, &branch);
    PaintWalk::ForEachActiveChild(object, [&](const Object& child) { Collect(child, latest); });
    _branch = outer;
}

void ScenePainter::PaintView(const Camera& camera) {
    const View view = camera.MakeView();
    if (view.viewport.width <= 0 || view.viewport.height <= 0) return;
    _list.BeginView(view);
    if (camera.background.a > 0.0f) FillViewport(camera);

    const bool alongAxis =
        camera.orthographic || camera.transparencySortMode == TransparencySortMode::Orthographic;
    // Known once a view rather than asked once a renderer: the camera's layers, or all of them when it names
    // none, as `Camera::Sees` has it. A byte each, which the loop over the renderers tests with one load,
    // where a bit would take a shift and a mask as well.
    std::array<bool, kLayerCount> seen{};
    if (camera.layers.empty()) seen.fill(true);
    for (const RenderLayer layer : camera.layers) seen[static_cast<std::uint8_t>(layer)] = true;

    // Sized for every renderer, and never shrunk, which spares the loop the checks of growing them.
    if (_visible.size() < _rendererCount) {
        _visible.resize(_rendererCount);
        _runs.resize(_rendererCount);
        _painting.resize(_rendererCount);
    }
    Place* const places = _visible.data();
    Run* const runs = _runs.data();
    std::uint32_t runCount = 0;
    std::uint32_t painted = 0;
    // The renderer that would come next in the latest run, which no index reaches before the first.
    std::uint32_t following = std::numeric_limits<std::uint32_t>::max();
    for (std::uint32_t index = 0; index < _rendererCount; ++index) {
        const auto& [renderer, layer, sortingOrder, position, world] = _renderers[index];
        if (!seen[static_cast<std::uint8_t>(layer)]) continue;
        const float depth = alongAxis ? glm::dot(position, view.forward) : Distance(position, view.position);
        if (!std::isfinite(depth)) continue;
        const Place place(layer, sortingOrder, -depth, runCount);
        ++painted;
        if (index == following && place.Ties(places[runCount - 1])) {
            ++runs[runCount - 1].count;
        } else {
            places[runCount] = place;
            runs[runCount++] = {index, 1};
        }
        following = index + 1;
    }
    _runCount = runCount;
    SortVisible();

    // The renderers lie apart in memory, and in the order of painting even more so.
    const std::span<const std::uint32_t> painting(_painting.data(), painted);
    for (std::size_t i = 0; i < painting.size(); ++i) {
        if (i + kFetchAhead < painting.size())
            __builtin_prefetch(_renderers[painting[i + kFetchAhead]].renderer);
        const Entry& entry = _renderers[painting[i]];
        Renderer& renderer = *entry.renderer;
        try {
            // Once anything has moved since the walk, the renderer works its matrix out again.
            if (entry.world != kNoWorld && Transform::ChangesSoFar() == _changesAtWalk)
                renderer.DrawAt(_list, _worlds[entry.world]);
            else
                renderer.Draw(_list);
        } catch (...) {
            Errors::ReportCaught(renderer.object().Path());
            // It may have left a clip rectangle or an opacity behind.
            _list.BeginView(view);
        }
    }
}

void ScenePainter::SortVisible() {
    const std::span<Place> visible(_visible.data(), _runCount);
    const std::size_t count = visible.size();
    // The key made as short as it can be while it keeps the order: the layers, sorting orders and nearnesses
    // each counted from their smallest, and then side by side.
    constexpr std::uint32_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::uint32_t lowLayer = kLargest, highLayer = 0, lowOrder = kLargest, highOrder = 0, lowNear = kLargest,
                  highNear = 0;
    for (const Place& place : visible) {
        const auto layer = static_cast<std::uint32_t>(place.layerAndOrder >> 32);
        const auto order = static_cast<std::uint32_t>(place.layerAndOrder);
        const auto nearness = static_cast<std::uint32_t>(place.nearnessAndIndex >> 32);
        lowLayer = std::min(lowLayer, layer);
        highLayer = std::max(highLayer, layer);
        lowOrder = std::min(lowOrder, order);
        highOrder = std::max(highOrder, order);
        lowNear = std::min(lowNear, nearness);
        highNear = std::max(highNear, nearness);
    }
    const std::uint64_t orders = std::uint64_t{highOrder - lowOrder} + 1;
    const int nearBits = std::bit_width(highNear - lowNear);
    const int keyBits =
        std::bit_width(std::uint64_t{highLayer - lowLayer} * orders + (highOrder - lowOrder)) + nearBits;
    // The key and the number of the run share a word, which only sorting orders and nearnesses spread over
    // almost all their values overfill.
    const int indexBits = std::bit_width(count);
    if (count < kFewPlaces || keyBits + indexBits > 64) {
        std::ranges::sort(visible, std::less());
        std::uint32_t* painting = _painting.data();
        for (const Place& place : visible) painting = ListRun(place.index(), painting);
        return;
    }

    _keyed.resize(count);
    _spare.resize(count);
    const auto wordOf = [&](std::size_t i) {
        const Place& place = visible[i];
        const std::uint64_t layer = (place.layerAndOrder >> 32) - lowLayer;
        const std::uint64_t order = static_cast<std::uint32_t>(place.layerAndOrder) - lowOrder;
        const std::uint64_t nearness = (place.nearnessAndIndex >> 32) - lowNear;
        return ((layer * orders + order) << nearBits | nearness) << indexBits | place.index();
    };
    // Places with equal keys are left in the order of their indices, which is the order they came in.
    const int passes = (keyBits + kMostDigitBits - 1) / kMostDigitBits;
    const int digitBits = passes > 0 ? (keyBits + passes - 1) / passes : 0;
    _starts.resize(kMostPasses << kMostDigitBits);
    const RadixSort sort{_keyed.data(), _spare.data(), count, indexBits, digitBits, _starts.data()};
    const std::uint64_t* sorted = nullptr;
    switch (passes) {
        case 0: sorted = sort.Run<0>(wordOf); break;
        case 1: sorted = sort.Run<1>(wordOf); break;
        case 2: sorted = sort.Run<2>(wordOf); break;
        case 3: sorted = sort.Run<3>(wordOf); break;
        case 4: sorted = sort.Run<4>(wordOf); break;
        case 5: sorted = sort.Run<5>(wordOf); break;
        default: sorted = sort.Run<kMostPasses>(wordOf); break;
    }
    const std::uint64_t indexMask = (std::uint64_t{1} << indexBits) - 1;
    std::uint32_t* painting = _painting.data();
    for (std::size_t i = 0; i < count; ++i)
        painting = ListRun(static_cast<std::uint32_t>(sorted[i] & indexMask), painting);
}

std::uint32_t* ScenePainter::ListRun(std::uint32_t run, std::uint32_t* painting) const {
    const auto [first, count] = _runs[run];
    std::iota(painting, painting + count, first);
    return painting + count;
}

void ScenePainter::FillViewport(const Camera& camera) {
    const float distance = (camera.nearClip + camera.farClip) * 0.5f;
    Vertex* vertex = _list.AddQuads(*Texture::White(), 1).data();
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        (vertex++)->Set(camera.ViewportToWorldPoint({corner, distance}), {}, VertexColor(camera.background));
    }
}

} // namespace halvek
