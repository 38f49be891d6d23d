/*
 * Extends a button so that each of its four pointer events also invokes a list of actions set up
 * as a field.
 */
#include "ui/framework/ui_button_event.h"

namespace halvek {

void UIButtonEvent::Describe(Fields<UIButtonEvent>& fields) {
    fields.Base<Button>();
    HALVEK_FIELDS(fields, onPointerDown, onPointerUp, onPointerEnter, onPointerExit);
}

// As in the other three handlers, the base runs first, so the button has handled the event before
// the actions run.
void UIButtonEvent::OnPointerDown(const PointerEvent& event) {
    Button::OnPointerDown(event);
    onPointerDown.Invoke();
}

void UIButtonEvent::OnPointerUp(const PointerEvent& event) {
    Button::OnPointerUp(event);
    onPointerUp.Invoke();
}

void UIButtonEvent::OnPointerEnter(const PointerEvent& event) {
    Button::OnPointerEnter(event);
    onPointerEnter.Invoke();
}

void UIButtonEvent::OnPointerExit(const PointerEvent& event) {
    Button::OnPointerExit(event);
    onPointerExit.Invoke();
}

} // namespace halvek
