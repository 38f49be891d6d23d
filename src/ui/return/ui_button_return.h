#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"

namespace halvek {

/// The HUD's way to the return popup. It is hidden until the player's level allows a return.
class UIButtonReturn : public Component {
public:
    static void Describe(Fields<UIButtonReturn>& fields);

    void OnClickReturnInfo();

private:
    void OnCreate() override;
    void OnDestroy() override;

    void OnPlayerLevel(const ObEncInt& level);
    void OnLoadComplete();
};

} // namespace halvek
