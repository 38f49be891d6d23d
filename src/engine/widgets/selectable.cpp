/*
 * Turns pointer and selection flags into a tint, scale and greyness that fade from one state to
 * the next. Except on disabling, the flags are set through Change, which keeps the look of the
 * moment as the start of the fade. StateLook gives the goal, CurrentLook blends towards it, and
 * Style puts the result on the painter.
 */
#include "engine/widgets/selectable.h"

#include "engine/time/time.h"
#include "engine/widgets/widget_painter.h"

namespace halvek {

void ColorBlock::Describe(Fields<ColorBlock>& fields) {
    HALVEK_FIELDS(fields, normalColor, highlightedColor, pressedColor, selectedColor, disabledColor,
                  colorMultiplier, fadeDuration);
}

void Selectable::Describe(Fields<Selectable>& fields) {
    HALVEK_FIELDS(fields, _interactable, _pressedScale, colors);
    HALVEK_ACTIONS(fields, SetInteractable);
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A control that was hidden and shown again under a resting pointer has heard no enter.
    Change(_hovered, true);
    Change(_held, true);
}

void Selectable::Style(WidgetPainter& painter) const {
    const Look look = CurrentLook();
    // The multiplier acts on the colour only; the alpha stays as the look has it.
    painter.tint = painter.tint * (look.tint * colors.colorMultiplier).WithAlpha(look.tint.a);
    painter.greyness = std::max(painter.greyness, look.greyness);
    if (look.scale != 1.0f) painter.Warp(LocalRect(painter).center(), look.scale);
}

void Selectable::OnDisable() {
    _held = _hovered = _selected = false;
    _changedAt.reset();
}

void Selectable::Change(bool& state, bool value) {
    if (state == value) return;
    if (isActiveAndEnabled()) {
        // This must come before the flag changes. With a pressed scale of 0.94, a release halfway
        // through the fade starts from 0.97, so nothing jumps.
        _previousLook = CurrentLook();
        _changedAt = Time::unscaledTime();
    }
    state = value;
}

Selectable::Look Selectable::StateLook() const {
    if (!_interactable) return {colors.disabledColor, 1.0f, 1.0f};
    // A press that slides off loses the pressed look but stays held, so the look returns with the
    // pointer.
    if (_held && _hovered) return {colors.pressedColor, _pressedScale};
    if (_selected) return {colors.selectedColor};
    return {_hovered ? colors.highlightedColor : colors.normalColor};
}

Selectable::Look Selectable::CurrentLook() const {
    const Look to = StateLook();
    if (!_changedAt || colors.fadeDuration <= 0.0f) return to;
    const float t = static_cast<float>(Time::unscaledTime() - *_changedAt) / colors.fadeDuration;
    if (t >= 1.0f) return to;
    const Look& from = _previousLook;
    return {Lerp(from.tint, to.tint, t), Lerp(from.scale, to.scale, t), Lerp(from.greyness, to.greyness, t)};
}

} // namespace halvek
