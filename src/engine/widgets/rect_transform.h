#pragma once

#include <array>
#include <optional>
#include <typeinfo>

#include "engine/math/rect.h"
#include "engine/scene/transform.h"

namespace halvek {

class LayoutGroup;

/// Indexes the components of a `Vector2`.
enum Axis { kHorizontal, kVertical };

/// A component with a size of its own to ask for, such as a text or a row of children.
class ISizedContent {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeightAt(float width) const = 0;

protected:
    ~ISizedContent() = default;
};

/// A rectangle placed relative to its parent's, y up. The anchors are fractions of the parent; the size is
/// the span between them plus `SizeDelta`, and the pivot lies `AnchoredPosition` away from them. Until told
/// otherwise it fills its parent.
///
/// Everything is worked out when asked for, layout groups and fitting included, so there is no layout pass to
/// wait for and inactive objects answer as well as active ones.
class RectTransform final : public Transform {
public:
    static void Describe(Fields<RectTransform>& fields);

    /// Null when the object has a plain transform. Inline, as a canvas asks it of every object it draws.
    static RectTransform* Of(const Object& object) {
        Transform& transform = object.transform();
        return typeid(transform) == typeid(RectTransform) ? static_cast<RectTransform*>(&transform) : nullptr;
    }
    static Ref<RectTransform> Create(std::string name, Ref<Object> parent = {});

    Vector2 AnchorMin() const { return _anchorMin; }
    Vector2 AnchorMax() const { return _anchorMax; }
    Vector2 Pivot() const { return _pivot; }
    void SetAnchorMin(Vector2 anchor) { Change(_anchorMin, anchor); }
    void SetAnchorMax(Vector2 anchor) { Change(_anchorMax, anchor); }
    void SetPivot(Vector2 pivot) { _pivot = pivot; }

    /// A rectangle that a layout group places reports its distance from the group's bottom left corner.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position) { _anchoredPosition = position; }
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 delta) { Change(_sizeDelta, delta); }

    /// From the lower anchors to the bottom left corner, and from the upper ones to the top right corner.
    Vector2 OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    Vector2 Size() const;
    /// Keeps the anchors and the pivot's place.
    void SetSize(Vector2 size);

    /// In its own space, whose origin is the pivot.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right; mirrored by a negative scale.
    std::array<Vector3, 4> WorldCorners() const;

    Vector3 localPosition() const override { return LocalPositionIn(ParentRect()); }
    /// The local position under a parent whose rectangle has been worked out already, as a walk down the tree
    /// has it: `parentRect` must be the parent's `LocalRect()`.
    Vector3 LocalPositionIn(const Rect& parentRect) const;

    struct Placement {
        Vector3 localPosition;
        Rect localRect;
        /// `IsLaidOut()`.
        bool laidOut;
    };
    /// `LocalPositionIn`, `LocalRect()` and `IsLaidOut()` together, which looks for the parent's layout group
    /// once.
    Placement PlacementIn(const Rect& parentRect) const;

    void SetLocalPosition(const Vector3& position) override;

    /// Whether the extent along an axis is that of the object's text or layout group.
    bool Fits(Axis axis) const { return _fit[axis]; }
    void SetFits(Axis axis, bool fits) { Change(_fit[axis], fits); }
    bool Stretches(Axis axis) const { return !_fit[axis] && _anchorMin[axis] != _anchorMax[axis]; }

    /// Whether the parent's layout group decides its place.
    bool IsLaidOut() const { return PlacingGroup() != nullptr; }

    /// To be called by content whose preferred size has changed.
    void InvalidateLayout();

protected:
    void OnChildrenChanged() override { InvalidateLayout(); }
    Vector3 LocalPositionUnder(const Rect& aboveRect, Rect& ownRect) const override;
    void SetLocalPositionUnder(const Vector3& position, const Rect& aboveRect) override;

private:
    friend class LayoutGroup;
    friend struct JsonForm<RectTransform>;

    template <class T>
    void Change(T& member, const T& value) {
        if (std::exchange(member, value) != value) InvalidateLayout();
    }

    /// Inline, as a walk down the tree asks for every rectangle's parent.
    RectTransform* Parent() const {
        Transform* above = parent();
        return above && typeid(*above) == typeid(RectTransform) ? static_cast<RectTransform*>(above)
                                                                : nullptr;
    }
    Rect ParentRect() const;
    Vector2 AnchorPointIn(const Rect& area) const {
        return area.min() + area.size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
    }
    /// The local position under `parentRect`; `group` is the one that places the rectangle, if any.
    Vector3 PositionIn(const Rect& parentRect, LayoutGroup* group) const;
    /// Both extents at once, for the group that places the rectangle, if any. `parentSize` is the size of
    /// the parent's rectangle where the caller has it, which spares asking the parent again.
    Vector2 SizeIn(LayoutGroup* group, const Vector2* parentSize = nullptr) const;
    Rect RectOfSize(Vector2 size) const { return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y}; }
    float Extent(Axis axis) const;
    /// The extent when no layout group places it.
    float OwnExtent(Axis axis, const Vector2* parentSize = nullptr) const;
    float AnchorSpan(Axis axis, const Vector2* parentSize = nullptr) const;

    /// Inline, as a walk down the tree asks for every rectangle's parent, and the components rarely change.
    void FindContent() const {
        const int count = object().components().size();
        if (count != _componentsSeen) FindContentAmong(count);
    }
    void FindContentAmong(int componentCount) const;
    LayoutGroup* PlacingGroup() const;
    /// The same, for the rectangle's `Parent()`.
    LayoutGroup* PlacingGroupUnder(const RectTransform* above) const;
    float ContentWidth() const;
    float ContentHeightAt(float width) const;

    Vector2 _anchorMin{0.0f};
    Vector2 _anchorMax{1.0f};
    Vector2 _pivot{0.5f};
    Vector2 _anchoredPosition{0.0f};
    Vector2 _sizeDelta{0.0f};
    std::array<bool, 2> _fit{};
    /// Keeps its own anchors under a layout group. Beside the anchors and the fit, which a canvas reads with
    /// it for every rectangle it places.
    bool _floating = false;
    /// The most that fitting may make it; 0 is no limit.
    Vector2 _maxSize{0.0f};
    /// Its share of the spare room of a row or column, when it stretches along it.
    float _grow = 1.0f;

    /// Given by the parent's group, from the parent's bottom left corner.
    mutable Rect _slot;
    mutable std::optional<Vector2> _arrangedAt;
    mutable std::optional<float> _contentWidth;
    /// A width, and the height of the content at that width.
    mutable std::optional<Vector2> _contentAtWidth;
    mutable Ref<ISizedContent> _content;
    mutable Ref<LayoutGroup> _group;
    mutable int _componentsSeen = 0;
};

/// Content places a rectangle by its distances from its parent's edges; docs/content.md has the details.
template <>
struct JsonForm<RectTransform> {
    static void Read(RectTransform& rect, const Json& json, JsonReader& reader);
};

} // namespace halvek
