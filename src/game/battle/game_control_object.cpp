/*
 * Turns a boundary hit into a pool return after a short wait, then checks the object again, as it
 * may be gone or inactive.
 */
#include "game/battle/game_control_object.h"

#include "framework/fx/spawn_pool_util.h"

namespace halvek {

void GameControlObject::OnHitBoundary(CollisionBoundaryDirection) {
    StartRoutine(ProcessDespawn(transform()));
}

Routine GameControlObject::ProcessDespawn(Ref<Transform> tf) {
    co_yield NextFixedStep;
    if (tf && tf->object().activeSelf()) SpawnPoolUtil::Despawn(SpawnPoolUtil::kInGameObject, *tf);
}

} // namespace halvek
