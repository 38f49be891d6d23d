#pragma once

#include "engine/scene/component.h"

namespace halvek {

class CanvasScaler;

/// Makes its canvas match the screen's width or height, whichever keeps all of the reference area in view.
class UICanvasScaler : public Component {
public:
    /// Canvas units to a screen pixel: what a drag's steps are multiplied by.
    static float GetAspectRatioMultiplier();

    static float GetReferenceAspectRatio() { return GetAspectRatio(s_referenceResolution); }
    static float GetReferenceReverseAspectRatio() { return GetReverseAspectRatio(s_referenceResolution); }
    static float GetAspectRatio(Vector2 argResolution) { return argResolution.y / argResolution.x; }
    static float GetReverseAspectRatio(Vector2 argResolution) { return argResolution.x / argResolution.y; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static bool MatchesHeight(Vector2 resolution) {
        return s_fReferenceAspectRatio > GetAspectRatio(resolution);
    }
    void OnResolution(Vector2 resolution);

    static inline Vector2 s_referenceResolution{0.0f};
    static inline float s_fReferenceAspectRatio = 1.0f;

    Ref<CanvasScaler> m_canvasScaler;
};

} // namespace halvek
