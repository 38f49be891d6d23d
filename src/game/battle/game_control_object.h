#pragma once

#include "engine/scene/transform.h"
#include "game/battle/collision_layer.h"

namespace halvek {

class GameController;

/// The base of whatever takes part in a battle: characters, the tank, bullets, monsters and pickups.
class GameControlObject : public Component, public ICollistionObject {
public:
    const Ref<GameController>& Controller() const { return _controller; }
    void SetController(Ref<GameController> controller) { _controller = controller; }

    /// Returns the object to its pool one fixed step later.
    void OnHitBoundary(CollisionBoundaryDirection direction) override;
    static Routine ProcessDespawn(Ref<Transform> tf);

    int TeamIndex = 0;

private:
    Ref<GameController> _controller;
};

} // namespace halvek
