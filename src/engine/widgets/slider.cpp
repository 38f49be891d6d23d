/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Changes
 * of value, range or fraction end in SetValue, which clamps, shows and then notifies. SliderGrip
 * turns touches into fractions of the track and hands them to the Slider, which it expects on its
 * own object.
 */
#include "engine/widgets/slider.h"

namespace halvek {

void Slider::Describe(Fields<Slider>& fields) {
    HALVEK_FIELDS(fields, _value, _minValue, _maxValue, _fill, _handle, onValueChanged);
    HALVEK_ACTIONS(fields, SetValue);
}

void Slider::SetValue(float value) {
    // NaN has no place in an order, so it becomes the minimum instead of being clamped.
    const float clamped = std::isnan(value) ? _minValue : Clamp(value, _minValue, _maxValue);
    const bool changed = std::exchange(_value, clamped) != clamped;
    // Runs even for an unchanged value, since a new range puts the same value at another fraction.
    Show();
    if (changed) onValueChanged.Invoke(clamped);
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::SetNormalizedValue(float fraction) {
    // The maximum is passed as it is, because interpolation may round to just beside it.
    SetValue(fraction >= 1.0f ? _maxValue : Lerp(_minValue, _maxValue, fraction));
}

const RectTransform& Slider::Track() const {
    const Ref<RectTransform> mover = _handle ? _handle : _fill;
    const RectTransform* track = mover ? RectTransform::Of(*mover->object().parent()) : nullptr;
    return track ? *track : Rectangle();
}

void Slider::Show() {
    const float fraction = normalizedValue();
    if (_fill) _fill->SetAnchorMax({fraction, _fill->AnchorMax().y});
    if (_handle) {
        _handle->SetAnchorMin({fraction, _handle->AnchorMin().y});
        _handle->SetAnchorMax({fraction, _handle->AnchorMax().y});
    }
}

void SliderGrip::Describe(Fields<SliderGrip>& fields) {
    fields.Base<Selectable>();
    HALVEK_FIELDS(fields, _jumpsToTouch);
}

void SliderGrip::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    _fractionAtPress = GetComponent<Slider>()->normalizedValue();
    _touchAtPress = TouchedFraction(event);
    if (_jumpsToTouch) OnDrag(event);
}

void SliderGrip::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const float touched = TouchedFraction(event);
    // Without jumping, a press at 0.5 on a slider at 0.2 that slides to 0.8 sets 0.2 + 0.3 = 0.5.
    GetComponent<Slider>()->SetNormalizedValue(_jumpsToTouch ? touched
                                                             : _fractionAtPress + (touched - _touchAtPress));
}

float SliderGrip::TouchedFraction(const PointerEvent& event) const {
    const RectTransform& track = GetComponent<Slider>()->Track();
    const Rect area = track.LocalRect();
    const float x = event.LocalPosition(track).x;
    return area.width > 0.0f ? (x - area.xMin()) / area.width : 0.0f;
}

} // namespace halvek
