#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

namespace halvek {

class CanvasScaler;

/// Adapts canvases that were laid out for a wide screen when the screen is turned or resized.
class UIWideScreenScaler : public Component {
public:
    static void Describe(Fields<UIWideScreenScaler>& fields);

    /// Matches the height on a screen that is wider than the reference.
    void ScaleWideScreen();
    /// Does nothing in landscape.
    void ScalePortraitScreen();

    static inline EventEx::Type<> onChangedOrientation;
    static inline EventEx::Type<> onChangedResolution;

    float defaultWidth = 1280.0f;
    float defaultHeight = 720.0f;
    float portraitMatch = 0.25f;

protected:
    void OnStart() override { FollowScreen(); }

private:
    void Update() override { FollowScreen(); }
    void FollowScreen();
    void SetMatch(float match);

    std::vector<Ref<CanvasScaler>> m_arrCanvasScaler;
    ScreenOrientation m_curOrientation = ScreenOrientation::Unknown;
    Vector2 m_curResolution{0.0f};
};

} // namespace halvek
