#pragma once

#include "engine/render/screen.h"
#include "engine/scene/component.h"
#include "foundation/events/observed_value.h"

namespace halvek {

/// Hands the back key to the screens, and publishes the orientation and the size of the screen.
class UIEventManager : public Component {
public:
    static void Describe(Fields<UIEventManager>& fields);

    static ScreenOrientation orientation() { return onScreenOrientation.value(); }
    /// In pixels.
    static Vector2 resolution() { return onScreenResolution.value(); }

    /// Layouts do not care which way up the device is held.
    static ScreenOrientation Normalize(ScreenOrientation orientation);

    static inline EventEx::Value<ScreenOrientation> onScreenOrientation;
    static inline EventEx::Value<Vector2> onScreenResolution;
    /// The back key was pressed and no object took it.
    static inline EventEx::Type<> onInputEscape;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void Update() override;
    static void PublishScreen();

    bool m_bFullScreen = true;
};

} // namespace halvek
