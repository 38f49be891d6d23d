#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Keeps a toast that is drawn over every window off what the player can touch: above the title of a window
/// that dims the screen, where it covers only what the dimmer holds off, and otherwise on the field, clear of
/// the battle screen's buttons. A window can open or close while the toast is up, and the toast follows.
class UIToastLane : public Component {
public:
    static void Describe(Fields<UIToastLane>& fields);

protected:
    /// After everything that can open or close a window in the frame, and before the frame is drawn.
    void LateUpdate() override;

private:
    Ref<Object> m_objRoot;
    float m_fTopOverWindow = 6.0f;
    float m_fTopOverField = 148.0f;
};

} // namespace halvek
