#pragma once

#include "engine/scene/transform.h"
#include "engine/widgets/pointer_event.h"
#include "foundation/events/event_ex.h"

namespace halvek {

/// The touch surface over the battlefield: a rectangle of the canvas that passes its touches on.
class UITouchPlay : public Component, public IPressHandler, public IDragHandler {
public:
    static inline EventEx::Type<const PointerEvent&> onPointerDown;
    static inline EventEx::Type<const PointerEvent&> onDrag;
    static inline EventEx::Type<const PointerEvent&> onEndDrag;

    void OnPointerDown(const PointerEvent& event) override { onPointerDown.Call(event); }
    void OnDrag(const PointerEvent& event) override { onDrag.Call(event); }
    void OnEndDrag(const PointerEvent& event) override { onEndDrag.Call(event); }
};

/// Turns those touches into points on the floor, a level plane. A touch above the horizon is dropped.
class TouchPlate : public Component {
public:
    static inline EventEx::Type<Vector3> onPointerDown;
    static inline EventEx::Type<Vector3> onDrag;
    static inline EventEx::Type<Vector3> onEndDrag;

    static std::optional<Vector3> RaycastFloor(Vector2 screenPosition);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnPointerDown(const PointerEvent& event);
    void OnDrag(const PointerEvent& event);
    void OnEndDrag(const PointerEvent& event);
};

} // namespace halvek
