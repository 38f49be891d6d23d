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

        const Matrix4& World() const;
    };
    /// What `transform.LocalToWorld()` returns, for a transform whose object's parent is `above`'s, if that
    /// is on the walk.
    static Matrix4 WorldBelow(const Branch* above, const Transform& transform);

    /// The order of painting as two numbers that compare as layer, sorting order, nearness and the
    /// renderer's place among the entries, which are in the order of the tree; the nearness must be finite.
    /// Two integers compare faster than four fields one after another, and thousands are sorted a frame.
    struct Place {
        std::uint64_t layerAndOrder = 0;
        std::uint64_t nearnessAndIndex = 0;

        Place(RenderLayer layer, int sortingOrder, float nearness, std::uint32_t index);
        std::uint32_t index() const { return static_cast<std::uint32_t>(nearnessAndIndex); }
        auto operator<=>(const Place&) const = default;
    };

    /// `latestAbove` is the latest change of the transforms above the object, as `Transform::PositionBelow`
    /// takes it.
    void Collect(const Object& object, std::uint64_t latestAbove);
    void PaintView(const Camera& camera);
    void FillViewport(const Camera& camera);
    /// Puts the indices of `_visible` in `_painting` in the order of the places. The places are all
    /// different, so any sort gives the one order.
    void SortVisible();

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
    std::vector<Place> _visible;
    /// The indices of `_renderers` to paint, in order.
    std::vector<std::uint32_t> _painting;
    /// For the sort: each place as one word, its key above its index; the other half of each pass; and where
    /// each digit's words start, for every pass.
    std::vector<std::uint64_t> _keyed;
    std::vector<std::uint64_t> _spare;
    std::vector<std::uint32_t> _starts;
};

} // namespace halvek
