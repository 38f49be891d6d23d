#include "engine/widgets/rect_transform.h"

#include "engine/widgets/layout_group.h"

namespace halvek {

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Base<Transform>();
    HALVEK_FIELDS(fields, _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, _fit, _maxSize,
                  _grow, _floating);
}

Ref<RectTransform> RectTransform::Create(std::string name, Ref<Object> parent) {
    return Of(*Object::Create(std::move(name), parent, TypeOf<RectTransform>()));
}

Vector2 RectTransform::AnchoredPosition() const {
    return IsLaidOut() ? Vector2(localPosition()) - ParentRect().min() : _anchoredPosition;
}

Vector2 RectTransform::SizeDelta() const {
    if (!_fit[kHorizontal] && !_fit[kVertical]) return _sizeDelta;
    return Size() - Vector2(AnchorSpan(kHorizontal), AnchorSpan(kVertical));
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    _anchoredPosition = min + _sizeDelta * _pivot;
}

void RectTransform::SetSize(Vector2 size) {
    SetSizeDelta(size - Vector2(AnchorSpan(kHorizontal), AnchorSpan(kVertical)));
}

Rect RectTransform::LocalRect() const {
    return RectOfSize(Size());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const Matrix4 toWorld = LocalToWorld();
    const auto corner = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0.0f, 1.0f)); };
    return {corner(rect.xMin(), rect.yMin()), corner(rect.xMin(), rect.yMax()),
            corner(rect.xMax(), rect.yMax()), corner(rect.xMax(), rect.yMin())};
}

Vector3 RectTransform::LocalPositionIn(const Rect& parentRect) const {
    return PositionIn(parentRect, PlacingGroup());
}

// Inline, as a walk down the tree asks it for every rectangle.
inline LayoutGroup* RectTransform::PlacingGroupUnder(const RectTransform* above) const {
    if (_floating || !object().activeSelf() || !above) return nullptr;
    above->FindContent();
    return above->_group.Get();
}

RectTransform::Placement RectTransform::PlacementIn(const Rect& parentRect) const {
    const Vector2 parentSize = parentRect.size();
    const RectTransform* above = Parent();
    LayoutGroup* group = PlacingGroupUnder(above);
    if (group || _fit[kHorizontal] || _fit[kVertical]) {
        const Vector3 position = PositionIn(parentRect, group);
        return {position, RectOfSize(SizeIn(group, &parentSize)), group != nullptr};
    }
    // Most rectangles keep their own anchors and size, and this is what the calls above work out for them,
    // with the parent looked up once.
    // Given each axis's members by name: a vector's lanes looked up by number cost a switch each.
    const auto extent = [&](float anchorMin, float anchorMax, float parentExtent, float sizeDelta) {
        const float span = anchorMax - anchorMin;
        return (span != 0.0f && above ? parentExtent * span : 0.0f) + sizeDelta;
    };
    const Vector3 position(AnchorPointIn(parentRect) + _anchoredPosition, Transform::localPosition().z);
    return {position,
            RectOfSize({extent(_anchorMin.x, _anchorMax.x, parentSize.x, _sizeDelta.x),
                        extent(_anchorMin.y, _anchorMax.y, parentSize.y, _sizeDelta.y)}),
            false};
}

Vector3 RectTransform::PositionIn(const Rect& parentRect, LayoutGroup* group) const {
    const float depth = Transform::localPosition().z;
    if (group) {
        group->EnsureArranged();
        return {parentRect.min() + _slot.min() + _slot.size() * _pivot, depth};
    }
    return {AnchorPointIn(parentRect) + _anchoredPosition, depth};
}

void RectTransform::SetLocalPosition(const Vector3& position) {
    SetLocalPositionUnder(position, ParentRect());
}

Vector3 RectTransform::LocalPositionUnder(const Rect& aboveRect, Rect& ownRect) const {
    const Placement placement = PlacementIn(aboveRect);
    ownRect = placement.localRect;
    return placement.localPosition;
}

void RectTransform::SetLocalPositionUnder(const Vector3& position, const Rect& aboveRect) {
    Transform::SetLocalPosition({0.0f, 0.0f, position.z});
    _anchoredPosition = Vector2(position) - AnchorPointIn(aboveRect);
}

void RectTransform::InvalidateLayout() {
    // Only a group's size depends on its children, so the news travels no further than the groups reach.
    for (RectTransform* rect = this; rect; rect = rect->Parent()) {
        rect->FindContent();
        if (rect != this && !rect->_group) break;
        rect->_arrangedAt.reset();
        rect->_contentWidth.reset();
        rect->_contentAtWidth.reset();
    }
}

Rect RectTransform::ParentRect() const {
    const RectTransform* above = Parent();
    return above ? above->LocalRect() : Rect{};
}

// Both extents at once, so that the layout group is looked for once.
Vector2 RectTransform::Size() const {
    return SizeIn(PlacingGroup());
}

// The braces fix the order in which the two extents are worked out.
Vector2 RectTransform::SizeIn(LayoutGroup* group, const Vector2* parentSize) const {
    if (group) {
        group->EnsureArranged();
        return _slot.size();
    }
    return {OwnExtent(kHorizontal, parentSize), OwnExtent(kVertical, parentSize)};
}

float RectTransform::Extent(Axis axis) const {
    if (LayoutGroup* group = PlacingGroup()) {
        group->EnsureArranged();
        return _slot.size()[axis];
    }
    return OwnExtent(axis);
}

float RectTransform::OwnExtent(Axis axis, const Vector2* parentSize) const {
    if (_fit[axis])
        return axis == kHorizontal ? ContentWidth() : ContentHeightAt(OwnExtent(kHorizontal, parentSize));
    return AnchorSpan(axis, parentSize) + _sizeDelta[axis];
}

// The parent's rectangle is as large as its extents, so a known size stands in for asking it.
float RectTransform::AnchorSpan(Axis axis, const Vector2* parentSize) const {
    const float span = _anchorMax[axis] - _anchorMin[axis];
    const RectTransform* above = span != 0.0f ? Parent() : nullptr;
    if (!above) return 0.0f;
    return (parentSize ? (*parentSize)[axis] : above->Extent(axis)) * span;
}

// Looked up here and not told by the components, which are not created while their object is inactive.
void RectTransform::FindContentAmong(int componentCount) const {
    _componentsSeen = componentCount;
    _group = GetComponent<LayoutGroup>();
    _content = _group ? Ref<ISizedContent>(_group) : GetComponent<ISizedContent>();
}

LayoutGroup* RectTransform::PlacingGroup() const {
    return PlacingGroupUnder(Parent());
}

float RectTransform::ContentWidth() const {
    if (!_contentWidth) {
        FindContent();
        const float width = _content ? _content->PreferredWidth() : 0.0f;
        _contentWidth = _maxSize.x > 0.0f ? std::min(width, _maxSize.x) : width;
    }
    return *_contentWidth;
}

float RectTransform::ContentHeightAt(float width) const {
    if (!_contentAtWidth || _contentAtWidth->x != width) {
        FindContent();
        const float height = _content ? _content->PreferredHeightAt(width) : 0.0f;
        _contentAtWidth = Vector2(width, _maxSize.y > 0.0f ? std::min(height, _maxSize.y) : height);
    }
    return _contentAtWidth->y;
}

} // namespace halvek
