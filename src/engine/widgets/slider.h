#pragma once

#include "engine/scene/action_list.h"
#include "engine/widgets/selectable.h"

namespace halvek {

/// A value in a range, shown by the width of a fill and the place of a handle. On its own it is a gauge that
/// touches pass through; a `SliderGrip` beside it lets the player move it.
class Slider : public Widget {
public:
    static void Describe(Fields<Slider>& fields);

    float value() const { return _value; }
    /// Clamps to the range, as a change of the range does. A change raises `onValueChanged`.
    void SetValue(float value);

    float minValue() const { return _minValue; }
    float maxValue() const { return _maxValue; }
    void SetMinValue(float min) { SetRange(min, _maxValue); }
    void SetMaxValue(float max) { SetRange(_minValue, max); }
    void SetRange(float min, float max);

    /// From 0 to 1; 0 for an empty range.
    float normalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float fraction);

    /// The rectangle across which the value runs.
    const RectTransform& Track() const;

    ActionList<float> onValueChanged;

protected:
    void OnCreate() override { Show(); }

private:
    void Show();

    float _value = 0.0f;
    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    Ref<RectTransform> _fill;
    Ref<RectTransform> _handle;
};

/// Sets the slider of its object to where the player touches or drags.
class SliderGrip : public Selectable, public IDragHandler {
public:
    static void Describe(Fields<SliderGrip>& fields);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    /// Where along the track the touch is, from 0 to 1 and beyond.
    float TouchedFraction(const PointerEvent& event) const;

    /// Off, the value moves by as far as the finger slides from where it went down, so that a touch alone
    /// changes nothing: a slide to unlock must be a slide.
    bool _jumpsToTouch = true;
    float _fractionAtPress = 0.0f;
    float _touchAtPress = 0.0f;
};

} // namespace halvek
