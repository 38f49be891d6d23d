#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"

namespace halvek {

class Camera;
class RectTransform;

/// One step of a touch. Positions are screen pixels from the bottom left.
struct PointerEvent {
    Vector2 position;
    Vector2 pressPosition;
    /// Since the last drag step; the first step counts from the press.
    Vector2 delta;
    /// Notches; positive is away from the player.
    float wheel = 0.0f;
    /// The camera of the canvas that was touched.
    Ref<Camera> camera;

    /// The position on the canvas, in world space.
    Vector3 WorldPosition() const;
    /// The position in a rectangle's own space.
    Vector2 LocalPosition(const RectTransform& rect) const;
};

/// A component with any of the interfaces below makes its object's rectangle touchable. An event goes to the
/// nearest object at or above the touched one that has its interface. Every down is followed by its up and
/// every begun drag by its end, even if the object was hidden meanwhile.
class IPointerHandler {
public:
    /// While false the component is passed over, as if it had no interface.
    virtual bool TakesTouches() const { return true; }

protected:
    virtual ~IPointerHandler() = default;
};

class IPressHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Also sent when another object starts dragging with the same touch.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the touch ends over the object and has dragged nothing.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

class IDragHandler : public virtual IPointerHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

class IHoverHandler : public virtual IPointerHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}
};

class IWheelHandler : public virtual IPointerHandler {
public:
    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace halvek
