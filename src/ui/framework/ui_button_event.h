#pragma once

#include "engine/widgets/button.h"

namespace halvek {

/// A button that also runs authored actions for its pointer events, interactable or not.
class UIButtonEvent : public Button {
public:
    static void Describe(Fields<UIButtonEvent>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    ActionList<> onPointerDown;
    ActionList<> onPointerUp;
    ActionList<> onPointerEnter;
    ActionList<> onPointerExit;
};

} // namespace halvek
