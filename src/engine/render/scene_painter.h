#pragma once

#include "engine/math/matrix.h"
#include "engine/render/draw_list.h"
#include "engine/scene/render_layer.h"

#include <optional>

namespace halvek {

class Camera;
class Object;
class Renderer;
class Transform;

/// Turns the scene into a draw list. Kept from frame to frame, it reuses its memory.
class ScenePainter {
public:
    /// The list lasts until the next call, provided that no game code has run in between.
    const DrawList& Paint();

private:
    /// Marks an entry whose renderer is drawn without a world matrix from the walk.
    static constexpr std::uint32_t kNoWorld = ~std::uint32_t{0};

    /// What the cameras need to know of a renderer, noted while the walk has its object at hand.
    struct Entry {
        Renderer* renderer = nullptr;
        RenderLayer layer = RenderLayer::Default;
        int sortingOrder = 0;
        Vector3 position;
        /// Its place in `_worlds`, or `kNoWorld`.
        std::uint32_t world = kNoWorld;
    };

    /// An object on the walk's way down to its children, with its transform's world matrix once a renderer
    /// at or below it has asked for it. Each is the product of the one above and the object's local matrix,
    /// as `Transform::LocalToWorld` multiplies them, so the renderers of one model share the products of its
    /// upper parts instead of each working them out again.
    struct Branch {
        const Branch* above = nullptr;
        const Transform* transform = nullptr;
        mutable std::optional<Matrix4> world;

        /// A constructor of its own, as the braces of an aggregate would fill the unset matrix with zeros for
        /// every object with children.
        Branch(const Branch* above, const Transform* transform) : above(above), transform(transform) {}
        const Matrix4& World() const;
    };
    /// What `transform.LocalToWorld()` returns, for a transform whose object's parent is `above`'s, if that
    /// is on the walk.
    static Matrix4 WorldBelow(const Branch* above, const Transform& transform);

    /// The order of painting as two numbers that compare as layer, sorting order, nearness and the number
    /// of the run, which counts in the order of the tree; the nearness must be finite. Two integers compare
    /// faster than four fields one after another, and thousands are sorted a frame.
    struct Place {
        std::uint64_t layerAndOrder = 0;
        std::uint64_t nearnessAndIndex = 0;

        Place() = default;
        Place(RenderLayer layer, int sortingOrder, float nearness, std::uint32_t index);
        std::uint32_t index() const { return static_cast<std::uint32_t>(nearnessAndIndex); }
        /// Whether the two come at the same place in the order but for their numbers.
        bool Ties(const Place& other) const {
            return layerAndOrder == other.layerAndOrder &&
                   (nearnessAndIndex ^ other.nearnessAndIndex) >> 32 == 0;
        }
        auto operator<=>(const Place&) const = default;
    };
    /// Renderers that come one after another in `_renderers` and tie for their place, as those of one object
    /// often do, and as the parts of a crowd that stand side by side do. Equal places are painted in the
    /// order of the tree, so such a run is painted as a whole, and sorted as one.
    struct Run {
        std::uint32_t first = 0;
        std::uint32_t count = 0;
    };

    /// `latestAbove` is the latest change of the transforms above the object, as `Transform::PositionBelow`
    /// takes it.
    void Collect(const Object& object, std::uint64_t latestAbove);
    void PaintView(const Camera& camera);
    void FillViewport(const Camera& camera);
    /// Puts the indices of the renderers of the runs in `_painting`, in the order of their places. The
    /// places are all different, so any sort gives the one order.
    void SortVisible();
    /// Writes the indices of the run's renderers from `painting` on, and returns where they end.
    std::uint32_t* ListRun(std::uint32_t run, std::uint32_t* painting) const;

    DrawList _list;
    /// Never shrinks, and is not cleared: an entry is added by assignment, which spares the walk a call to
    /// grow the list. The first `_rendererCount` are this frame's.
    std::vector<Entry> _renderers;
    std::size_t _rendererCount = 0;
    /// This frame's world matrices of the renderers that draw from one. They hold while no transform has
    /// changed since the walk; a draw may change one, as a canvas fits itself to its camera as it draws.
    std::vector<Matrix4> _worlds;
    /// `Transform::ChangesSoFar()` at the end of the walk.
    std::uint64_t _changesAtWalk = 0;
    /// The object whose children the walk is in, or null at the top.
    const Branch* _branch = nullptr;
    /// The place of each of this view's runs, whose number it holds, and the runs: the first `_runCount` of
    /// each. Like `_renderers`, they never shrink.
    std::vector<Place> _visible;
    std::vector<Run> _runs;
    std::uint32_t _runCount = 0;
    /// The indices of `_renderers` to paint, in order, as many as the runs hold. It never shrinks either, so
    /// that the view of the world, after the small one of the screen's canvas, need not fill it again.
    std::vector<std::uint32_t> _painting;
    /// For the sort: each place as one word, its key above its index; the other half of each pass; and where
    /// each digit's words start, for every pass.
    std::vector<std::uint64_t> _keyed;
    std::vector<std::uint64_t> _spare;
    std::vector<std::uint32_t> _starts;
};

} // namespace halvek
