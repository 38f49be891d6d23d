/*
 * Follows one pointer from frame to frame and calls the handlers of the objects it touches.
 * `Process` finds the frontmost object hit, and for each kind of event `NearestListener` climbs
 * from there to the first object that listens. `Deliver` then calls the listening components on
 * that object. The touch in progress, the hovered object and the last position are kept between
 * frames. Within a frame the order is drag, hover, release, press and wheel, and handlers may
 * change the scene between these steps.
 */
#include "engine/widgets/pointer.h"

#include "engine/core/errors.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/loop.h"
#include "engine/widgets/canvas.h"

namespace halvek {
namespace {

struct PointerHit {
    Ref<Object> object;
    Ref<Camera> camera;
};

/// The touch in progress. It holds its objects weakly, since handlers destroy them in mid-drag.
struct Touch {
    // Emptied when a different object starts to drag, which ends the press early.
    Ref<Object> pressed;
    Ref<Object> dragged;
    Ref<Camera> camera;
    Vector2 pressPosition;
    // Stays at the press position until the drag begins, so that slow movements add up to the
    // threshold.
    Vector2 lastDragPosition;
    bool dragging = false;
};

constinit std::optional<Touch> s_touch;
constinit Ref<Object> s_hovered;
// Empty at the start and after `Reset`, which makes the next frame count as moved.
constinit std::optional<Vector2> s_hoverPosition;

PointerHit FindHit(Vector2 position) {
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) {
        if (const Ref<Object> object = canvas->HitTest(position)) return {object, canvas->worldCamera()};
    }
    return {};
}

template <class Interface>
bool Listens(const Component& component) {
    const auto* handler = dynamic_cast<const Interface*>(&component);
    return handler && component.enabled() && handler->TakesTouches();
}

template <class Interface>
Ref<Object> NearestListener(const Ref<Object>& start) {
    // Climbing separately for each interface lets a button take the press while the list around it
    // takes the drag.
    for (Object* object = start.Get(); object; object = object->parent()) {
        for (const Component& component : object->components()) {
            if (Listens<Interface>(component)) return object;
        }
    }
    return {};
}

// Takes its own copy of `object`, so the loop does not depend on the member of `s_touch` that some
// callers pass. An exception is reported and the remaining components still get the event.
template <class Interface>
void Deliver(Ref<Object> object, void (Interface::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    object->ForEachComponent<Component>([&](Component& component) {
        // Asked again for each component, since others on the object may not listen and an earlier
        // handler may have switched one off.
        if (!Listens<Interface>(component)) return;
        try {
            (dynamic_cast<Interface&>(component).*method)(event);
        } catch (...) {
            Errors::ReportCaught(object->Path());
        }
    });
}

PointerEvent MakePointerEvent(const Ref<Camera>& camera) {
    const Vector2 position = Input::PointerPosition();
    // Outside a touch the press position is the current one and the delta is zero.
    return {.position = position,
            .pressPosition = s_touch ? s_touch->pressPosition : position,
            .delta = s_touch ? position - s_touch->lastDragPosition : Vector2(0.0f),
            .wheel = Input::Wheel(),
            .camera = camera};
}

void UpdateHover(const PointerHit& hit) {
    const Ref<Object> hovered = NearestListener<IHoverHandler>(hit.object);
    if (hovered == s_hovered) return;
    // `s_hovered` already holds the new object when the handlers run, and the old one hears of the
    // exit before the new one hears of the enter.
    Deliver(std::exchange(s_hovered, hovered), &IHoverHandler::OnPointerExit, MakePointerEvent(hit.camera));
    Deliver(hovered, &IHoverHandler::OnPointerEnter, MakePointerEvent(hit.camera));
}

void BeginTouch(const PointerHit& hit) {
    // Both listeners are chosen at the press and kept, so a drag goes on with its object after the
    // pointer has left it. The touch is stored before the down is delivered.
    s_touch = Touch{.pressed = NearestListener<IPressHandler>(hit.object),
                    .dragged = NearestListener<IDragHandler>(hit.object),
                    .camera = hit.camera,
                    .pressPosition = Input::PointerPosition(),
                    .lastDragPosition = Input::PointerPosition()};
    Deliver(s_touch->pressed, &IPressHandler::OnPointerDown, MakePointerEvent(hit.camera));
}

void MoveTouch() {
    const PointerEvent event = MakePointerEvent(s_touch->camera);
    // While the dragged object is inactive the last position stays as it was, so the next step
    // after it returns covers the whole distance.
    if (event.delta == Vector2(0.0f) || !s_touch->dragged || !s_touch->dragged->activeInHierarchy()) return;

    if (!s_touch->dragging) {
        // Converts canvas units to pixels: on a screen twice as high as the canvas, 6 units are 12
        // pixels.
        const float threshold = Pointer::kDragThreshold * Screen::Height() / Screen::kCanvasHeight;
        if (Length(event.delta) < threshold) return;
        s_touch->dragging = true;
        // Otherwise scrolling a list would keep its hold-to-repeat buttons held.
        if (s_touch->pressed != s_touch->dragged) {
            // Taking the object out of the touch keeps `EndTouch` from sending it a second up.
            Deliver(std::exchange(s_touch->pressed, {}), &IPressHandler::OnPointerUp, event);
        }
        Deliver(s_touch->dragged, &IDragHandler::OnBeginDrag, event);
    }
    // Moved on after the begin, so the first drag step shares its event and covers the distance
    // since the press.
    s_touch->lastDragPosition = event.position;
    Deliver(s_touch->dragged, &IDragHandler::OnDrag, event);
}

void EndTouch(const PointerHit& hit) {
    // Made while `s_touch` is still set, as the event takes its press position and delta from
    // there.
    const PointerEvent event = MakePointerEvent(s_touch->camera);
    const Touch touch = *std::exchange(s_touch, std::nullopt);
    // Decided before the up is delivered, because that handler may move or destroy what was hit.
    const bool clicked = !touch.dragging && NearestListener<IPressHandler>(hit.object) == touch.pressed;
    Deliver(touch.pressed, &IPressHandler::OnPointerUp, event);
    if (clicked) Deliver(touch.pressed, &IPressHandler::OnPointerClick, event);
    if (touch.dragging) Deliver(touch.dragged, &IDragHandler::OnEndDrag, event);
}

} // namespace

Vector3 PointerEvent::WorldPosition() const {
    return {Vector2(camera->ScreenToWorldPoint({position, 0.0f})), 0.0f};
}

Vector2 PointerEvent::LocalPosition(const RectTransform& rect) const {
    return rect.InverseTransformPoint(WorldPosition());
}

Ref<Object> Pointer::HitTest(Vector2 screenPosition) {
    return FindHit(screenPosition).object;
}

Vector2 Pointer::ScreenCenter(const RectTransform& rect) {
    // Uses the rectangle's center and not its origin, which is the pivot and may lie at a corner.
    const Vector3 world = rect.TransformPoint({rect.LocalRect().center(), 0.0f});
    return rect.object().GetComponentInParent<Canvas>()->worldCamera()->WorldToScreenPoint(world);
}

void Pointer::Install() {
    Loop::Add(Loop::Stage::Input, &Pointer::Process);
    Loop::Add(Loop::Stage::Reset, &Pointer::Reset);
}

void Pointer::Process() {
    // Has to come before the hit tests, which depend on where the canvases are.
    for (const Ref<Canvas>& canvas : Canvas::FrontToBack()) canvas->FitToCamera();

    const Vector2 position = Input::PointerPosition();
    const bool moved = std::exchange(s_hoverPosition, position) != position;
    // A new press during a touch also ends it, in case the pointer was let go and pressed again
    // between two frames.
    const bool released = s_touch && (!Input::PointerHeld() || Input::PointerWentDown());
    // With a still pointer the hit test is skipped, so the hover does not change when a widget
    // moves beneath it.
    if (!moved && !released && !Input::PointerWentDown() && Input::Wheel() == 0.0f) return;

    // Comes before the hit test, since drag handlers may move what lies under the pointer. It also
    // lets a quick swipe that ends in this frame count as a drag and not as a click.
    if (s_touch) MoveTouch();
    const PointerHit hit = FindHit(position);
    UpdateHover(hit);
    if (released) EndTouch(hit);
    if (Input::PointerWentDown()) BeginTouch(hit);
    if (Input::Wheel() != 0.0f) {
        Deliver(NearestListener<IWheelHandler>(hit.object), &IWheelHandler::OnWheel,
                MakePointerEvent(hit.camera));
    }
}

void Pointer::Reset() {
    // The touch is dropped without an up or a drag end being sent.
    s_touch.reset();
    s_hoverPosition.reset();
}

} // namespace halvek
