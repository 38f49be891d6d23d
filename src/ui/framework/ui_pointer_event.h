#pragma once

#include "engine/scene/action_list.h"
#include "engine/widgets/pointer_event.h"

namespace halvek {

/// Runs authored actions for the pointer events of its object.
class UIPointerEvent : public Component, public IPressHandler, public IHoverHandler {
public:
    static void Describe(Fields<UIPointerEvent>& fields) {
        HALVEK_FIELDS(fields, onPointerDown, onPointerUp, onPointerEnter, onPointerExit);
    }

    void OnPointerDown(const PointerEvent&) override { onPointerDown.Invoke(); }
    void OnPointerUp(const PointerEvent&) override { onPointerUp.Invoke(); }
    void OnPointerEnter(const PointerEvent&) override { onPointerEnter.Invoke(); }
    void OnPointerExit(const PointerEvent&) override { onPointerExit.Invoke(); }

    ActionList<> onPointerDown;
    ActionList<> onPointerUp;
    ActionList<> onPointerEnter;
    ActionList<> onPointerExit;
};

} // namespace halvek
