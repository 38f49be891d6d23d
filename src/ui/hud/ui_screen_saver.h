#pragma once

#include "foundation/values/observable_type.h"
#include "ui/framework/ui_popup_base.h"

namespace halvek {

class Label;
class RectTransform;
class Slider;

/// Covers and mutes a game that is left alone, until its slider is drawn to the end. What it shows drifts, so
/// that nothing burns into the screen.
class UIScreenSaver : public UIPopupBase {
public:
    static void Describe(Fields<UIScreenSaver>& fields);

    using UIPopupBase::Open;
    void Open(EventEx::On<> onClose) override;
    void Close() override;
    void CloseSilently() override;

    void OnSliderValue(float argValue);

protected:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnScreenSave(const ObEncBool& argOn);
    void OnStartStage();
    void SpringBack();
    void Drift();

    Ref<Label> m_txtStage;
    Ref<Slider> m_sliderUnlock;
    float m_fSliderReturnSpeed = 2.0f;
    Ref<RectTransform> m_tranMoveObject;
    Vector2 m_posRange{0.0f};
    float m_fStayDuration = 10.0f;
    float m_fMoveDuration = 2.0f;
    Vector2 m_posStart{0.0f};
    Vector2 m_posEnd{0.0f};
    bool m_bMoving = false;
    /// While moving, when this move began.
    double m_fNextMoveStartTime = 0.0;
};

} // namespace halvek
