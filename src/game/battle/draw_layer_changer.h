#pragma once

#include "engine/scene/transform.h"

namespace halvek {

/// Keeps its object in the draw layer of its depth, and sinks it behind the horizon in the far zone.
class DrawLayerChanger : public Component {
public:
    static void Describe(Fields<DrawLayerChanger>& fields);

    /// Lets it pass in front of the tank and the party.
    bool UseNearLayer = false;

private:
    void Update() override;

    RenderLayer _farLayer = RenderLayer::Far;
    RenderLayer _midLayer = RenderLayer::Mid;
    RenderLayer _nearLayer = RenderLayer::Near;
};

} // namespace halvek
