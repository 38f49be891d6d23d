#pragma once

#include "engine/render/renderer.h"

namespace halvek {

/// Keeps a shadow flat on the ground however its owner jumps and turns, and hides it in the far zone.
class ShadowDraw : public Component {
protected:
    void OnCreate() override;

private:
    void Update() override;

    Ref<Renderer> _renderer;
    Quaternion _rotation{};
};

} // namespace halvek
