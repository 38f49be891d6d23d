/*
 * Gives attacking monsters their trackers, measures the ground to a target and moves a monster
 * over it. Work is done on the x and z axes, and a two-part size puts its second part on z. A
 * monster is taken to stand at a higher z than its target, so its front is its lower z edge.
 */
#include "game/monster/behaviour/attack_reach.h"

#include "engine/tween/value_tween.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/game_monster.h"

namespace halvek {
namespace {

std::uint64_t SerialOf(const Targetable& target) {
    return SpawnPoolUtil::GetPool(SpawnPoolUtil::kInGameObject).SpawnSerial(target.object());
}

Ref<TargetTracker> AddTracker(Object& go, const AttackReach::LayerNames& targets) {
    RequireData(!targets.empty(), "no Targets");
    // Resolved before the component is added, so that a name that throws leaves no half-made
    // tracker behind.
    CollisionLayers layers = PhysicsUtil::CreateCollisionLayersFromStrLayers(targets);
    const Ref<TargetTracker> tracker = go.AddComponent<TargetTracker>();
    tracker->NumberOfTargets = CollisionManager::kAll;
    tracker->TargetLayers = std::move(layers);
    return tracker;
}

} // namespace

TargetTrip::TargetTrip(Ref<Targetable> target) : _target(target), _serial(SerialOf(*target)) {}

// The serial is read last because it needs a reference that is not null. A target that was pooled
// and spawned again is active once more, and only its changed serial gives it away.
bool TargetTrip::IsUnderWay() const {
    return _target && _target->object().activeInHierarchy() && SerialOf(*_target) == _serial;
}

Ref<TargetTracker> AttackReach::AddBox(Object& go, const LayerNames& targets, Vector2 halfSize,
                                       Vector2 centre) {
    const Ref<TargetTracker> tracker = AddTracker(go, targets);
    tracker->PerimeterShape = TargetTracker::PerimeterShapes::Box;
    tracker->Range = {halfSize.x, 0.0f, halfSize.y};
    tracker->PerimeterPositionOffset = {centre.x, 0.0f, centre.y};
    return tracker;
}

Ref<TargetTracker> AttackReach::AddBoxAhead(Object& go, const LayerNames& targets,
                                            const std::vector<Vector2>& range) {
    RequireData(!range.empty(), "no Range");
    const Vector2 halfSize = DrawFrom(range) / 2.0f;
    // Moving the centre ahead by half the depth puts the near edge at the monster: a depth of 6
    // gives a centre at 3 and a reach from 0 to 6.
    return AddBox(go, targets, halfSize, {0.0f, halfSize.y});
}

Ref<TargetTracker> AttackReach::AddCircle(Object& go, const LayerNames& targets, float radius) {
    const Ref<TargetTracker> tracker = AddTracker(go, targets);
    tracker->PerimeterShape = TargetTracker::PerimeterShapes::Sphere;
    tracker->Range = {radius, radius, 0.0f};
    return tracker;
}

// A monster at z 10 and 2 deep has its front at 9. A target at z 2 and 4 deep has its front at 4,
// so a stand-off of 1 leaves 4. Overlapping fronts give 0, never a negative gap.
float AttackReach::GapTo(const Targetable& self, const Targetable& target, float standOff) {
    const float ownFront = self.transform().position().z - self.CollisionSize.y / 2.0f;
    const float targetFront = target.transform().position().z + target.CollisionSize.y / 2.0f;
    return std::max(ownFront - (targetFront + standOff), 0.0f);
}

Routine AttackReach::Dash(GameMonster& monster, float distance, float duration, EaseType ease) {
    // CanAction is tested after each step and not before the first, so a caller has to test it
    // beforehand. A dash that is cut short leaves the monster where it is.
    for (ValueTween covered(0.0f, distance, duration, ease); !covered.IsComplete();) {
        monster.Move(kForward * covered.Advance(Time::fixedDeltaTime()));
        co_yield NextFixedStep;
        if (!monster.CanAction()) co_return;
    }
}

} // namespace halvek
