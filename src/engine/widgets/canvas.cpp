#include "engine/widgets/canvas.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/matrix.h"
#include "engine/render/camera.h"
#include "engine/render/paint_walk.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/widget_painter.h"

namespace halvek {
namespace {

constinit std::vector<Ref<Canvas>> s_canvases;

/// How far badges and glows may stick out of a list's row, in its own units.
constexpr float kRowOverhang = 16.0f;

Rect WorldArea(const WidgetPainter& painter, const Rect& local) {
    return Rect::FromCorners(painter.ToWorld(local.min()), painter.ToWorld(local.max())).Normalized();
}

/// For an object that a layout group places: only rows of a list scroll.
bool IsScrolledOut(const WidgetPainter& painter, const RectTransform& rect, const Rect& window) {
    if (!painter.objectRect) painter.objectRect = rect.LocalRect();
    const Rect& local = *painter.objectRect;
    return !WorldArea(painter, Rect::FromCenter(local.center(), local.size() + 2 * kRowOverhang))
                .Overlaps(window);
}

/// Whether an enabled widget of the object clips what lies below it.
bool ClipsChildren(const Object& object) {
    bool clips = false;
    PaintWalk::ForEachPainter(object, kWidgetRole, [&](const Component& component, PaintRole) {
        clips = clips || (component.enabled() && static_cast<const Widget&>(component).ClipsChildren());
    });
    return clips;
}

/// `window` is the world area that the nearest clipping object leaves open. The painter is the object's own,
/// which the call changes: its caller makes one for each child. `laidOut` is the object's
/// `RectTransform::IsLaidOut()`, which its parent learns as it places it.
void DrawWidgetTree(const Object& object, WidgetPainter& painter, std::optional<Rect> window, bool laidOut) {
    const RectTransform* rect = RectTransform::Of(object);
    if (laidOut && window && IsScrolledOut(painter, *rect, *window)) return;

    PaintWalk::ForEachPainter(object, kWidgetRole, [&](const Component& component, PaintRole) {
        if (component.enabled()) static_cast<const Widget&>(component).Style(painter);
    });
    if (painter.tint.a <= 0.0f) return;

    PaintWalk::ForEachPainter(object, kWidgetRole | kRendererRole, [&](Component& component, PaintRole role) {
        if (!component.enabled()) return;
        if (role == kWidgetRole) {
            static_cast<Widget&>(component).Draw(painter);
        } else if (auto& renderer = static_cast<Renderer&>(component); !renderer.DrawsDescendants()) {
            painter.list.SetOpacity(painter.tint.a);
            renderer.Draw(painter.list);
            painter.list.SetOpacity(1.0f);
        }
    });

    if (!PaintWalk::MayHaveChildren(object)) return;
    // Worked out once here rather than by each child, which would walk up the tree for it.
    std::optional<Rect> area = painter.objectRect;
    if (rect && !area) area = rect->LocalRect();
    // Asked only here, as most objects drawn are leaves.
    const bool clips = rect && ClipsChildren(object);
    if (clips) {
        painter.PushClip(*area);
        window = WorldArea(painter, *area);
    }
    // Each child's painter is made with its own matrix, rather than copied from this one and then given it.
    PaintWalk::ForEachActiveChild(object, [&](const Object& child) {
        if (const RectTransform* childRect = area ? RectTransform::Of(child) : nullptr) {
            const auto [position, local, childLaidOut] = childRect->PlacementIn(*area);
            WidgetPainter below{
                .list = painter.list,
                .localToWorld = Multiply(painter.localToWorld, childRect->LocalMatrixAt(position)),
                .tint = painter.tint,
                .greyness = painter.greyness,
                .objectRect = local};
            DrawWidgetTree(child, below, window, childLaidOut);
        } else {
            WidgetPainter below{
                .list = painter.list,
                .localToWorld = Multiply(painter.localToWorld, child.transform().LocalMatrix()),
                .tint = painter.tint,
                .greyness = painter.greyness};
            // Only a rectangle under a rectangle is laid out.
            DrawWidgetTree(child, below, window, false);
        }
    });
    if (clips) painter.list.PopClip();
}

/// `point` is in the object's own space.
Object* FindTouchable(Object& object, Vector3 point) {
    const RectTransform* rect = RectTransform::Of(object);
    const bool inside = rect && rect->LocalRect().Contains(point);
    bool touchable = false;
    for (const Component& component : object.components()) {
        if (!component.enabled()) continue;
        const auto* widget = dynamic_cast<const Widget*>(&component);
        if (widget && widget->ClipsChildren() && !inside) return nullptr;
        if (!inside) continue;
        const auto* handler = dynamic_cast<const IPointerHandler*>(&component);
        touchable = touchable || (widget && widget->BlocksTouches()) || (handler && handler->TakesTouches());
    }

    for (int i = object.children().size() - 1; i >= 0; --i) {
        Object& child = object.children()[i];
        if (!child.activeSelf()) continue;
        const Transform& place = child.transform();
        const Vector3 local = glm::inverse(place.localRotation()) * (point - place.localPosition());
        const Vector2 unscaled = Vector2(local) / Vector2(place.localScale());
        if (Object* found = FindTouchable(child, {unscaled, 0.0f})) return found;
    }
    return touchable ? &object : nullptr;
}

} // namespace

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    HALVEK_FIELDS(fields, referenceResolution, matchWidthOrHeight);
}

// A geometric blend, so that twice the width and half the height cancel out.
float CanvasScaler::ScaleFactor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceResolution;
    return std::pow(ratio.x, 1.0f - matchWidthOrHeight) * std::pow(ratio.y, matchWidthOrHeight);
}

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Base<Renderer>();
    HALVEK_FIELDS(fields, _worldCamera, _planeDistance);
}

std::vector<Ref<Canvas>> Canvas::FrontToBack() {
    std::vector<Ref<Canvas>> canvases(s_canvases.rbegin(), s_canvases.rend());
    std::ranges::stable_sort(canvases, std::greater(), [](const Ref<Canvas>& canvas) {
        return std::pair(canvas->_worldCamera ? canvas->_worldCamera->depth : 0, canvas->SortingOrder());
    });
    return canvases;
}

void Canvas::SetWorldCamera(Ref<Camera> camera) {
    _worldCamera = camera;
    FitToCamera();
}

void Canvas::FitToCamera() {
    RectTransform* rect = RectTransform::Of(object());
    if (!rect || !_worldCamera) return;
    const Vector2 pixels = _worldCamera->PixelArea().size();
    if (pixels.x <= 0.0f || pixels.y <= 0.0f) return;

    const Ref<CanvasScaler> scaler = GetComponent<CanvasScaler>();
    const Vector2 size = pixels / (scaler ? scaler->ScaleFactor(pixels) : 1.0f);
    const Transform& eye = _worldCamera->transform();
    const Vector3 scale(2 * _worldCamera->orthographicSize / size.y);
    const Vector3 position = eye.position() + eye.forward() * _planeDistance;
    // A fit that holds already is left alone: a change would make every widget below work its world
    // placement out again, and every renderer that the painter draws after the canvas its matrix.
    if (rect->Size() != size) rect->SetSize(size);
    if (rect->worldScale() != scale) rect->SetWorldScale(scale);
    if (rect->position() != position) rect->SetPosition(position);
}

Ref<Object> Canvas::HitTest(Vector2 screenPosition) const {
    if (!_worldCamera || !_worldCamera->PixelArea().Contains(screenPosition)) return {};
    const Vector3 world = _worldCamera->ScreenToWorldPoint({screenPosition, _planeDistance});
    return FindTouchable(object(), transform().InverseTransformPoint(world));
}

void Canvas::Draw(DrawList& list) {
    FitToCamera();
    WidgetPainter painter{list, transform().LocalToWorld()};
    DrawWidgetTree(object(), painter, std::nullopt, false);
}

void Canvas::OnEnable() {
    s_canvases.push_back(this);
    Pointer::Install();
}

void Canvas::OnDisable() {
    std::erase(s_canvases, this);
}

} // namespace halvek
