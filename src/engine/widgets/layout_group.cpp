/*
 * Works out where a group's children go and how large the group would like to be. A placed
 * rectangle that is asked for its size or position calls `EnsureArranged` on its parent's group;
 * this runs `Arrange`, which writes a slot into each child through `Place`. In the other
 * direction, a rectangle fitted to its group asks for the preferred sizes, which come from what
 * the children want and place nothing. The slots and the size they were made for are kept in the
 * rectangles, and `InvalidateLayout` there makes the next question arrange again.
 */
#include "engine/widgets/layout_group.h"

namespace halvek {

void JsonForm<Padding>::Read(Padding& padding, const Json& json, JsonReader&) {
    const auto sides = json.IsArray() ? FromJson<std::vector<float>>(json) : std::vector{json.AsFloat()};
    if (sides.size() != 1 && sides.size() != 2 && sides.size() != 4)
        throw JsonError("expected 1, 2 or 4 numbers");
    // A short list repeats itself: [10, 4] gives left 10, top 4, right 10, bottom 4. The count has
    // to be checked before this, as an empty array would mean a remainder by zero.
    const auto side = [&](std::size_t index) { return sides[index % sides.size()]; };
    padding = {side(0), side(1), side(2), side(3)};
}

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    HALVEK_FIELDS(fields, _padding, _align);
}

void LayoutGroup::OnCreate() {
    // Sizes cached before the group existed do not take it into account, so they are dropped here.
    if (RectTransform* area = RectTransform::Of(object())) area->InvalidateLayout();
}

void LayoutGroup::EnsureArranged() const {
    const Vector2 size = Area().Size();
    // The new size is stored before `Arrange` runs, so a child that asks for its own size
    // meanwhile comes back here and returns at once instead of recursing without end. After
    // `InvalidateLayout` the stored size is empty and differs from whatever comes next.
    if (std::exchange(Area()._arrangedAt, size) != size) Arrange(PlacedChildren(), size - _padding.Total());
}

LayoutGroup::Children LayoutGroup::PlacedChildren() const {
    Children placed;
    for (const Object& child : object().children()) {
        const RectTransform* rect = RectTransform::Of(child);
        // Inactive and floating children are not laid out, so they take up neither room nor
        // spacing.
        if (rect && rect->IsLaidOut()) placed.push_back(rect);
    }
    return placed;
}

const RectTransform& LayoutGroup::Area() const {
    return *Ref(RectTransform::Of(object()));
}

void LayoutGroup::Place(const RectTransform& child, Vector2 offset, Vector2 size, Vector2 room) const {
    // Offsets run down from the top but slots run up from the bottom. With a bottom padding of 10,
    // a room 100 high, an offset of 20 and a height of 30, the slot starts at 10 + 100 - 20 - 30 =
    // 60.
    child._slot = {_padding.left + offset.x, _padding.bottom + room.y - offset.y - size.y, size.x, size.y};
}

float LayoutGroup::WantedWidth(const RectTransform& child) {
    // Reads `_sizeDelta` directly, because `Size()` of a placed child would answer with the very
    // slot that is being worked out.
    const bool fixed = !child.Fits(kHorizontal) && !child.Stretches(kHorizontal);
    return fixed ? child._sizeDelta.x : child.ContentWidth();
}

float LayoutGroup::WantedHeight(const RectTransform& child, float width) {
    const bool fixed = !child.Fits(kVertical) && !child.Stretches(kVertical);
    return fixed ? child._sizeDelta.y : child.ContentHeightAt(width);
}

float LayoutGroup::Offset(Align align, float spare) {
    // The spare room may be negative: -20 gives -10 when centered, so the overflow is split
    // between both sides.
    return align == Align::Start ? 0.0f : align == Align::Center ? spare / 2 : spare;
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Base<LayoutGroup>();
    HALVEK_FIELDS(fields, _spacing, _crossAlign);
}

float LineLayout::PreferredWidth() const {
    std::vector<Vector2> sizes;
    for (const RectTransform* child : PlacedChildren()) sizes.emplace_back(WantedWidth(*child), 0.0f);
    return Span(sizes, kHorizontal) + _padding.Total().x;
}

float LineLayout::PreferredHeightAt(float width) const {
    const Vector2 padding = _padding.Total();
    // Goes through the same width sharing as `Arrange`, so texts in a row are measured at the
    // widths they will be given. No height is passed, as it is what is being asked for.
    return Span(Measure(PlacedChildren(), width - padding.x, std::nullopt), kVertical) + padding.y;
}

void LineLayout::Arrange(const Children& children, Vector2 room) const {
    const Axis across = _axis == kHorizontal ? kVertical : kHorizontal;
    const std::vector<Vector2> sizes = Measure(children, room.x, room.y);
    Vector2 offset;
    // Spare room is left here when no child could take it; otherwise the line starts at about 0.
    offset[_axis] = Offset(_align, room[_axis] - Span(sizes, _axis));
    for (std::size_t i = 0; i < children.size(); ++i) {
        offset[across] = Offset(_crossAlign, room[across] - sizes[i][across]);
        Place(*children[i], offset, sizes[i], room);
        offset[_axis] += sizes[i][_axis] + _spacing;
    }
}

// Widths come first, because the height of a text depends on where it wraps.
std::vector<Vector2> LineLayout::Measure(const Children& children, float width,
                                         std::optional<float> height) const {
    std::vector<Vector2> sizes(children.size());
    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool fills = _axis == kVertical && children[i]->Stretches(kHorizontal);
        sizes[i].x = fills ? width : WantedWidth(*children[i]);
        // A fitted text may not be wider than the room, so a long one wraps and its height below
        // is asked at the narrower width.
        if (children[i]->Fits(kHorizontal)) sizes[i].x = std::min(sizes[i].x, width);
    }
    if (_axis == kHorizontal) ShareSpareRoom(children, sizes, width);

    for (std::size_t i = 0; i < children.size(); ++i) {
        const bool fills = height && _axis == kHorizontal && children[i]->Stretches(kVertical);
        sizes[i].y = fills ? *height : WantedHeight(*children[i], sizes[i].x);
    }
    // Sharing the height has to wait until the children's own heights are known.
    if (_axis == kVertical && height) ShareSpareRoom(children, sizes, *height);
    return sizes;
}

// In a row 310 wide with a spacing of 10, two stretching children that grow by 1 and 2 start from
// 0, leaving 300 spare, and end up 100 and 200 wide. A row fitted to its content keeps the content
// widths instead, as its own width was computed from them.
void LineLayout::ShareSpareRoom(const Children& children, std::vector<Vector2>& sizes, float room) const {
    // Buttons that share a row should come out equal whatever they say; in a column each needs its own
    // height.
    const bool ignoresContent = _axis == kHorizontal && !Area().Fits(kHorizontal);
    const auto share = [&](std::size_t i) {
        return children[i]->Stretches(_axis) ? Grow(*children[i]) : 0.0f;
    };
    const auto yields = [&](std::size_t i) {
        return children[i]->Fits(_axis) || children[i]->Stretches(_axis);
    };

    float shares = 0.0f;
    float yielding = 0.0f;
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (ignoresContent && share(i) > 0.0f) sizes[i][_axis] = 0.0f;
        if (yields(i)) yielding += sizes[i][_axis];
        shares += share(i);
    }

    // A line that is too short takes the lack from the children without a fixed size; a text then shrinks.
    const float spare = room - Span(sizes, _axis);
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (spare > 0.0f && shares > 0.0f) sizes[i][_axis] += spare * share(i) / shares;
        // Shrinks in proportion. In a room of 90 with no spacing, a fixed 40 beside yielding 60
        // and 20 lacks 30 of the 80 that can yield, so those become 37.5 and 12.5. If the lack
        // exceeds what can yield, they reach 0 and the line overflows.
        if (spare < 0.0f && yields(i) && yielding > 0.0f) sizes[i][_axis] *= Clamp01(1 + spare / yielding);
    }
}

float LineLayout::Span(const std::vector<Vector2>& sizes, Axis axis) const {
    float span = 0.0f;
    for (const Vector2& size : sizes)
        span = axis == _axis ? span + size[axis] + _spacing : std::max(span, size[axis]);
    // The loop adds a spacing after the last child too: three of 20 with a spacing of 5 make 75,
    // less 5 is 70. An empty line must stay 0 and not turn negative.
    return axis == _axis && !sizes.empty() ? span - _spacing : span;
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Base<LayoutGroup>();
    HALVEK_FIELDS(fields, _cellSize, _spacing, _columns);
}

float GridLayout::PreferredWidth() const {
    const int count = static_cast<int>(PlacedChildren().size());
    const int columns = _columns > 0 ? std::min(_columns, count) : count;
    // Without children the product is 0, and the limit keeps the spacing from making the width
    // negative.
    return std::max(0.0f, columns * (_cellSize.x + _spacing.x) - _spacing.x) + _padding.Total().x;
}

float GridLayout::PreferredHeightAt(float width) const {
    const int columns = ColumnsIn(width - _padding.Total().x);
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(PlacedChildren().size()) + columns - 1) / columns;
    return std::max(0.0f, rows * (_cellSize.y + _spacing.y) - _spacing.y) + _padding.Total().y;
}

void GridLayout::Arrange(const Children& children, Vector2 room) const {
    const int count = static_cast<int>(children.size());
    const int columns = ColumnsIn(room.x);
    Vector2 cell = _cellSize;
    // The last column has no spacing after it, so one is added before dividing: a room of 320 with
    // 3 columns and a spacing of 10 gives 330 / 3 - 10 = 100.
    if (cell.x <= 0.0f) cell.x = (room.x + _spacing.x) / columns - _spacing.x;
    const Vector2 step = cell + _spacing;

    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // The last row may be shorter and is aligned by its own number of cells.
        const int inRow = std::min(columns, count - row * columns);
        const float start = Offset(_align, room.x - (inRow * step.x - _spacing.x));
        Place(*children[i], {start + (i % columns) * step.x, row * step.y}, cell, room);
    }
}

int GridLayout::ColumnsIn(float width) const {
    constexpr float kRounding = 0.01f;
    if (_columns > 0) return _columns;
    // The small allowance keeps a width that fits exactly from losing a column to float error. The
    // result is at least 1, because callers divide by it.
    return Clamp(FloorToInt((width + _spacing.x + kRounding) / (_cellSize.x + _spacing.x)), 1, 1000);
}

} // namespace halvek
