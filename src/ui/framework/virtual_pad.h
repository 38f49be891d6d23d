#pragma once

#include "engine/widgets/pointer_event.h"
#include "engine/widgets/rect_transform.h"

namespace halvek {

/// An on-screen stick. Its touch area must have its pivot at the bottom left.
class VirtualPad : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<VirtualPad>& fields);

    /// At most 1 long.
    Vector3 input() const { return m_vecInput; }
    virtual void SetInput(Vector2 posInput);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { SetInput(Vector2(0.0f)); }

protected:
    void OnStart() override;

private:
    Ref<RectTransform> m_tranTouchArea;
    Ref<RectTransform> m_tranStick;
    Vector2 m_vecTouchAreaSize{0.0f};
    Vector3 m_vecInput{0.0f};
};

/// An area for looking around. It keeps touches from what lies below and scales look input for its owner.
class ScreenLook : public Component, public IPressHandler, public IDragHandler {
public:
    static void Describe(Fields<ScreenLook>& fields);

    Vector2 ApplySensitivity(Vector2 posInput) const { return posInput * Sensitivity; }
    /// Has no effect unless a subclass gives it one.
    virtual void SetInput(Vector2 /*posInput*/) {}

    Vector2 Sensitivity{1.0f};
};

} // namespace halvek
