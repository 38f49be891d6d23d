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
    struct Entry {
        Renderer* renderer = nullptr;
        RenderLayer layer = RenderLayer::Default;
        int sortingOrder = 0;
        float depth = 0.0f;
        std::size_t treeOrder = 0;
    };

    void Collect(const Object& object);
    void PaintView(const Camera& camera);
    void FillViewport(const Camera& camera);

    DrawList _list;
    std::vector<Renderer*> _renderers;
    std::vector<Entry> _visible;
};

} // namespace halvek
