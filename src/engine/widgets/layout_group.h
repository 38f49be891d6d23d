#pragma once

#include "engine/widgets/rect_transform.h"

namespace halvek {

/// Space kept free inside the edges of a rectangle.
struct Padding {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    Vector2 Total() const { return {left + right, top + bottom}; }
};

/// One number, [horizontal, vertical] or [left, top, right, bottom].
template <>
struct JsonForm<Padding> {
    static void Read(Padding& padding, const Json& json, JsonReader& reader);
};

/// Where children gather in spare room. Lists start at the left and at the top.
enum class Align { Start, Center, End };
HALVEK_ENUM(Align, Start, Center, End);

/// Places the active children of its object, in their order. A child that does not stretch keeps its size.
class LayoutGroup : public Component, public ISizedContent {
public:
    static void Describe(Fields<LayoutGroup>& fields);

    /// Places the children unless nothing has changed since the last time.
    void EnsureArranged() const;

protected:
    using Children = std::vector<const RectTransform*>;

    void OnCreate() override;

    /// Calls `Place` for every child. `room` is the group's size less its padding.
    virtual void Arrange(const Children& children, Vector2 room) const = 0;

    Children PlacedChildren() const;
    const RectTransform& Area() const;

    /// `offset` runs right and down from the top left corner of the room.
    void Place(const RectTransform& child, Vector2 offset, Vector2 size, Vector2 room) const;

    /// What a child asks for: its fixed size, or else that of its content.
    static float WantedWidth(const RectTransform& child);
    static float WantedHeight(const RectTransform& child, float width);
    static float Grow(const RectTransform& child) { return child._grow; }
    static float Offset(Align align, float spare);

    Padding _padding;
    Align _align = Align::Start;
};

/// Lines children up along one axis. Those that stretch along it share the spare room; those that stretch
/// across it fill the line.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Fields<LineLayout>& fields);

    float PreferredWidth() const override;
    float PreferredHeightAt(float width) const override;

protected:
    explicit LineLayout(Axis axis) : _axis(axis) {}

    void Arrange(const Children& children, Vector2 room) const override;

private:
    /// Without a height of the room, the children get the heights they ask for.
    std::vector<Vector2> Measure(const Children& children, float width, std::optional<float> height) const;
    void ShareSpareRoom(const Children& children, std::vector<Vector2>& sizes, float room) const;
    float Span(const std::vector<Vector2>& sizes, Axis axis) const;

    Axis _axis;
    float _spacing = 0.0f;
    Align _crossAlign = Align::Center;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kVertical) {}
};

/// Gives every child a cell of one size, row after row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Fields<GridLayout>& fields);

    float PreferredWidth() const override;
    float PreferredHeightAt(float width) const override;

protected:
    void Arrange(const Children& children, Vector2 room) const override;

private:
    int ColumnsIn(float width) const;

    /// With a width of 0 the columns share the group's.
    Vector2 _cellSize{48.0f};
    Vector2 _spacing{0.0f};
    /// 0 is as many as fit.
    int _columns = 0;
};

} // namespace halvek
