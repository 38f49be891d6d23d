#pragma once

#include "engine/tween/ease.h"
#include "game/battle/target_tracker.h"
#include "game/battle/targetable.h"

namespace halvek {

class GameMonster;

/// One life of a target. Should it be pooled and come back while an attack winds up, it is someone else.
class TargetTrip {
public:
    explicit TargetTrip(Ref<Targetable> target);

    bool IsUnderWay() const;
    const Ref<Targetable>& target() const { return _target; }

private:
    Ref<Targetable> _target;
    std::uint64_t _serial;
};

/// How the attacking behaviours find their targets and close in on them. Each `Add` puts a tracker without a
/// limit on the monster's object, and throws for a list of layers that is empty or has an unknown name.
namespace AttackReach {

using LayerNames = std::vector<std::string>;

/// The centre is in the monster's own frame: x across, y ahead.
Ref<TargetTracker> AddBox(Object& go, const LayerNames& targets, Vector2 halfSize, Vector2 centre);
/// A box that begins at the monster. `range` holds its width and depth, or two sizes to draw between.
Ref<TargetTracker> AddBoxAhead(Object& go, const LayerNames& targets, const std::vector<Vector2>& range);
Ref<TargetTracker> AddCircle(Object& go, const LayerNames& targets, float radius);

/// The free ground between the monster's front and the target's, less `standOff`.
float GapTo(const Targetable& self, const Targetable& target, float standOff = 0.0f);

/// Moves the monster away from the tank, or towards it for a negative distance, for as long as it can act.
Routine Dash(GameMonster& monster, float distance, float duration, EaseType ease);

} // namespace AttackReach

} // namespace halvek
