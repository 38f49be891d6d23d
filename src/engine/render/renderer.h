#pragma once

#include "engine/scene/transform.h"

namespace halvek {

class DrawList;

/// A component that draws. Each camera paints the enabled renderers of its layers from back to front: by
/// layer, then by sorting order, then by depth as the camera reckons it, then in the order of the object
/// tree.
class Renderer : public Component {
public:
    Renderer() : Component(kRendererRole) {}

    static void Describe(Fields<Renderer>& fields);

    /// Adds triangles for `list.CurrentView()`. Frames may go undrawn, so nothing here may move the game on.
    virtual void Draw(DrawList& list) = 0;

    /// The same as `Draw`, given what `transform().LocalToWorld()` returns. The painter works it out for a
    /// renderer that `drawsFromWorldMatrix` as its walk comes down the tree, where the objects below one
    /// object share the products above them.
    virtual void DrawAt(DrawList& list, const Matrix4& /*localToWorld*/) { Draw(list); }
    bool drawsFromWorldMatrix() const { return _drawsFromWorldMatrix; }

    /// True while `Draw` would add nothing, which spares the cameras sorting it.
    virtual bool IsBlank() const { return false; }

    /// True for a renderer whose `Draw` also paints everything below its object, as a canvas does. Cameras
    /// then leave those renderers to it.
    virtual bool DrawsDescendants() const { return false; }

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    /// For a renderer whose drawing starts from its world matrix, and which overrides `DrawAt`.
    explicit Renderer(bool drawsFromWorldMatrix)
        : Component(kRendererRole), _drawsFromWorldMatrix(drawsFromWorldMatrix) {}

private:
    // Ahead of the sorting order, in room that the component leaves, so that a renderer grows no larger.
    bool _drawsFromWorldMatrix = false;

protected:
    /// Flags of the kind of renderer, in the same room. They share the line of the table pointer, which
    /// every step and every draw reads, so that one with nothing to do can tell it without reading a line
    /// of its own.
    std::uint8_t _firstLineFlags = 0;

private:
    int _sortingOrder = 0;
};
static_assert(sizeof(Renderer) <= 64, "a renderer's own flags lie on the line of its table pointer");

} // namespace halvek
