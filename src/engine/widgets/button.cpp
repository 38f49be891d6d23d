/*
 * Describes the fields of both controls, and keeps a toggle's value, its two objects and its
 * listeners in step.
 */
#include "engine/widgets/button.h"

namespace halvek {

void Button::Describe(Fields<Button>& fields) {
    fields.Base<Selectable>();
    HALVEK_FIELDS(fields, onClick);
}

void Toggle::Describe(Fields<Toggle>& fields) {
    fields.Base<Selectable>();
    HALVEK_FIELDS(fields, _isOn, _whenOn, _whenOff, onValueChanged);
    HALVEK_ACTIONS(fields, SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (on == _isOn) return;
    // Applied first, so that listeners already find the new value.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

} // namespace halvek
