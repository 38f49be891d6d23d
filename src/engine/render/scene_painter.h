#pragma once

#include "engine/render/draw_list.h"
#include "engine/scene/render_layer.h"

namespace halvek {

class Camera;
class Object;
class Renderer;

/// Turns the scene into a draw list. Kept from frame to frame, it reuses its memory.
class ScenePainter {
public:
    /// The list lasts until the next call, provided that no game code has run in between.
    const DrawList& Paint();

private:
    /// What the cameras need to know of a renderer, noted while the walk has its object at hand.
    struct Entry {
        Renderer* renderer = nullptr;
        RenderLayer layer = RenderLayer::Default;
        int sortingOrder = 0;
        Vector3 position;
    };

    struct Place {
        RenderLayer layer = RenderLayer::Default;
        int sortingOrder = 0;
        float nearness = 0.0f;
        /// Among the entries, which are in the order of the tree.
        std::uint32_t index = 0;

        auto operator<=>(const Place&) const = default;
    };

    void Collect(const Object& object);
    void PaintView(const Camera& camera);
    void FillViewport(const Camera& camera);

    DrawList _list;
    std::vector<Entry> _renderers;
    std::vector<Place> _visible;
};

} // namespace halvek
