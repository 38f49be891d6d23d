/*
 * Moves a monster by two routes. Update advances forced moves, the walk back, following and
 * orbiting, while patterns, zigzags and the spawn walk are routines started on the monster that
 * wait from one fixed step to the next. Apart from the walk back, which sets the position
 * outright, they pass displacements to the monster's Move, so they add up. A forced move holds
 * AbnormalMoveState until its tween completes, and knock back and evasion consult that state
 * before they begin. The pattern routines share _nextMovePattern: once it is set, the running
 * pattern unwinds and the outermost routine takes up the new one.
 */
#include "game/monster/monster_movement.h"

#include "game/battle/game_context.h"
#include "game/battle/game_controller.h"
#include "game/data/settings/g.h"
#include "game/data/tables/stage.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/game_monster.h"

namespace halvek {
namespace {

constexpr float kMoveStep = Time::fixedDeltaTime();
/// No slow stops a monster outright.
constexpr float kStrongestSlow = 0.9f;
// The pace left once a slow exceeds kStrongestSlow: a slow of 0.95 leaves 0.1 of the speed, not
// 0.05.
constexpr float kSlowestPace = 0.1f;

} // namespace

/// Counts the passes of a loop, which go on for ever when the count is negative. A pass that took no time
/// is the last, since the next would take none either and the game would hang.
class MonsterMovement::LoopCounter {
public:
    explicit LoopCounter(int loops) : _left(loops) {}

    // With a count of 2, two passes begin and the third call returns false. A negative count is
    // never lowered, so it cannot run out. A second call within one fixed step is refused whatever
    // count is left.
    bool BeginPass() {
        if (_left == 0 || _passBegan == Time::fixedStepCount()) return false;
        if (_left > 0) --_left;
        _passBegan = Time::fixedStepCount();
        return true;
    }

private:
    int _left;
    std::int64_t _passBegan = -1;
};

/// Walks a path once, giving each segment a share of the time in proportion to its length.
class MonsterMovement::PathWalker {
public:
    // The path must have at least one point, which ProcessPath checks beforehand. The whole length
    // is summed before the first segment is entered, because TimeFor divides by it.
    explicit PathWalker(const MonsterMovePatternDetailDesc& step) : _step(step) {
        for (std::size_t i = 0; i < step.Path.size(); ++i) _totalDistance += Length(SegmentAt(i));
        EnterSegment(0);
    }

    bool IsDone() const { return _progress >= _step.Time; }

    /// The displacement for so many seconds of the path.
    Vector3 Advance(float seconds) {
        // Points (0,0,3) and (0,0,4) with a Time of 4 give segments of length 3 and 1, which end
        // at 3 and 4 seconds. Half a second on the first moves 3 * 0.5 / 3 = 0.5.
        if (_progress >= _segmentEndTime && _index + 1 < _step.Path.size()) EnterSegment(_index + 1);
        _progress += seconds;
        // A segment without length has no time either, and must not be divided by it.
        return _segmentTime > 0.0f ? _segment * seconds / _segmentTime : Vector3();
    }

private:
    Vector3 SegmentAt(std::size_t i) const {
        // Points are offsets from the start of the path, not from each other, so the first is its
        // own segment and later ones are differences.
        return i == 0 ? _step.Path[0] : _step.Path[i] - _step.Path[i - 1];
    }
    float TimeFor(float distance) const {
        return _totalDistance > 0.0f ? _step.Time * distance / _totalDistance : 0.0f;
    }

    void EnterSegment(std::size_t index) {
        _index = index;
        _segment = SegmentAt(index);
        // Adds up the segments entered so far, which makes the end time below count from the start
        // of the path. This holds only while segments are entered in order, once each.
        _distance += Length(_segment);
        _segmentTime = TimeFor(Length(_segment));
        _segmentEndTime = TimeFor(_distance);
    }

    // Not a copy: the step belongs to a pattern row, which the suspended ProcessSequence keeps
    // alive through its shared pointer.
    const MonsterMovePatternDetailDesc& _step;
    float _totalDistance = 0.0f;
    float _distance = 0.0f;
    float _progress = 0.0f;
    std::size_t _index = 0;
    Vector3 _segment;
    float _segmentTime = 0.0f;
    float _segmentEndTime = 0.0f;
};

MonsterMovement::MonsterMovement(GameMonster& monster)
    : _monster(monster),
      _forceMoveAnimation({this, &MonsterMovement::OnForceMoveUpdate}, true, 1),
      _forceMoveCompleteEvent(this, &MonsterMovement::OnForceMoveComplete) {}

void MonsterMovement::OnSpawned() {
    OnRevived();
    IsSpawnAppearing = false;
    _circularMove.reset();
    _followMove.reset();
    _returnPosition.reset();
    // Were this left set by a routine that was cut short, StartMovePattern would only queue the
    // next pattern, with no routine to take it up.
    _activeMovePattern = false;
    _nextMovePattern = nullptr;
    _lastMovePattern.clear();
    _moveSpeedMultiplierIdx = kNoBand;
}

void MonsterMovement::OnRevived() {
    // Set by hand because stopping the tween leaves the state alone, and KnockBack refuses to
    // start in any state but Normal.
    AbnormalMoveState = MonsterAbnormalMoveStateType::Normal;
    StopAbnormalMovement();
    _evasionCount = _monster.Descriptor->EvasionCount;
}

void MonsterMovement::Update() {
    // Runs without asking whether the monster can move, so a push goes on even while its own
    // movement is barred.
    _forceMoveAnimation.Update();
    if (_returnPosition && _monster.CanMove()) UpdateReturnMove();
    if (_followMove && _monster.CanMoveWithPattern()) UpdateFollowMove();
    if (_circularMove && _monster.CanMoveWithPattern()) UpdateCircularMove();
}

void MonsterMovement::UpdateReturnMove() {
    // ReturnMoveSpeed can be dereferenced because SetReturnPosition, which alone sets the
    // position, does so only when the descriptor has that speed.
    _monster.SetPosition(MoveTowards(_monster.Position(), *_returnPosition,
                                     kMoveStep * *_monster.Descriptor->ReturnMoveSpeed));
    if (NearlyEqual(_monster.Position(), *_returnPosition)) _returnPosition.reset();
}

void MonsterMovement::UpdateFollowMove() {
    MonsterFollowMove& follow = *_followMove;
    const GameMonster* target = follow.Target.Get();
    if (!target || !target->isActiveAndEnabled() || target->InstanceId != follow.TargetId || target->IsDead())
        return _followMove.reset();

    follow.DelayPosition = target->Position() + follow.Offset;
    // Covers a share of the gap rather than a fixed distance: with a step of 0.02 and a speed of 5
    // it closes a tenth each time, so the monster eases in and trails a moving target.
    _monster.Move((follow.DelayPosition - _monster.Position()) * kMoveStep * follow.Speed);
}

void MonsterMovement::UpdateCircularMove() {
    MonsterCircularMove& orbit = *_circularMove;
    if (orbit.Duration == 0.0f) return;
    // Duration is the seconds for a full turn, so 4 gives 90 degrees a second.
    const float degrees = kMoveStep * 360.0f / orbit.Duration;
    const Vector3 before = orbit.Rotation * orbit.Direction;
    // Normalized each step so that rounding errors do not build up in a rotation multiplied
    // without end.
    orbit.Rotation =
        glm::normalize(orbit.Rotation * AngleAxis(orbit.CounterClockwise ? -degrees : degrees, kUp));
    _monster.Move(orbit.Rotation * orbit.Direction - before);
}

void MonsterMovement::StartFollowPattern(GameMonster& target, const Vector3& offset, float speed) {
    _followMove = MonsterFollowMove{target, target.InstanceId, speed, offset, {}};
}

void MonsterMovement::StartCircularPattern(const Vector3& direction, float duration, float angle,
                                           bool counterClockwise) {
    // The length of the direction is the radius of the orbit, and the angle turns its starting
    // point about the up axis.
    _circularMove = MonsterCircularMove{AngleAxis(angle, kUp) * direction, duration, counterClockwise, {}};
    _monster.Move(_circularMove->Direction);
}

void MonsterMovement::StartMovePattern(const std::string& pattern) {
    const Pattern row = pattern.empty() ? nullptr : MonsterMovePatternStyleDesc::GetData(pattern);
    if (!row) return;
    _lastMovePattern = pattern;
    if (_activeMovePattern) {
        // Only the newest request is kept: asking for B and then C while A runs leads from A to C.
        _nextMovePattern = row;
    } else {
        _monster.StartRoutine(ProcessMovePattern(row));
    }
}

Routine MonsterMovement::ProcessMovePattern(Pattern pattern) {
    _activeMovePattern = true;
    while (pattern) {
        co_yield ProcessSequence(pattern, nullptr);
        // Taking the request also clears it; otherwise the new pattern would see it after its
        // first step and stop.
        pattern = std::exchange(_nextMovePattern, nullptr);
    }
    _activeMovePattern = false;
}

Routine MonsterMovement::ProcessSequence(Pattern pattern, const Nesting* outer) {
    // A pattern that holds itself, however deep down, would never get to walk.
    for (const Nesting* level = outer; level; level = level->outer) {
        // If A holds B and B holds A, the inner A ends here at once and B goes on with its next
        // step.
        if (level->pattern == pattern.get()) co_return;
    }
    // Lives in this routine's frame, which stays suspended while an inner sequence runs, so the
    // inner one can follow the pointer outwards.
    const Nesting nesting{pattern.get(), outer};

    for (LoopCounter loops(pattern->Loops); loops.BeginPass();) {
        for (const MonsterMovePatternDetailDesc& step : pattern->Sequence) {
            if (step.Pattern.empty()) {
                co_yield ProcessPath(&step);
            } else if (const Pattern inner = MonsterMovePatternStyleDesc::GetData(step.Pattern)) {
                co_yield ProcessSequence(inner, &nesting);
            }
            // The request stays set while the nested sequences return, so each level leaves in
            // turn until ProcessMovePattern takes it.
            if (_nextMovePattern) co_return;
        }
    }
}

Routine MonsterMovement::ProcessPath(const MonsterMovePatternDetailDesc* step) {
    if (step->Path.empty()) co_return;
    for (LoopCounter loops(step->Loops); loops.BeginPass();) {
        // Each pass starts a new walker from wherever the last one left the monster, so a path
        // that does not end at its origin drifts on with every loop.
        for (PathWalker walker(*step); !walker.IsDone();) {
            co_yield NextFixedStep;
            // The walker is not advanced while movement is barred, so the path resumes where it
            // paused. A requested pattern waits as well, since it is looked at only after this.
            if (!_monster.CanMoveWithPattern()) continue;
            if (_nextMovePattern) co_return;
            // Speed scales the time, not the distance: at speed 2 a path with a Time of 4 takes
            // about 2 seconds over the same ground.
            _monster.Move(walker.Advance(GetMoveSpeed() * kMoveStep));
        }
    }
}

// A slow of 0.3, a buff of 1.5 and a descriptor speed of 2 give 0.7 * 1.5 * 2 = 2.1, before the
// stage's factors.
float MonsterMovement::GetMoveSpeed() {
    const float slow = _monster.GetCondition(MonsterCondition::SlowMoveSpeed).GetValueOrDefault(0.0f);
    const float buff = _monster.GetCondition(MonsterCondition::BuffMoveSpeed).GetValueOrDefault(1.0f);
    float speed =
        (slow > kStrongestSlow ? kSlowestPace : 1.0f - slow) * buff * _monster.Descriptor->MoveSpeed;

    if (const auto& stage = G::GameContext().StageDesc) {
        speed *= stage->MonsterMoveSpeedMultiplier.value_or(1.0f);
        if (stage->UseMonsterDistanceMoveSpeed) speed *= GetDistanceBandFactor();
    }
    return speed;
}

// Remembers the band between calls and searches again only when z has left it. The bands must
// ascend by z: with (0, 1) and (10, 0.5), a z of 12 gives 0.5, and a z below 0 lies in no band and
// gives 1.
float MonsterMovement::GetDistanceBandFactor() {
    // Each band is the z at which it begins, and its factor.
    const std::vector<Vector2>& bands = _monster.Controller()->MonsterDistanceMoveSpeedMultiplier();
    const float z = _monster.Position().z;
    int& band = _moveSpeedMultiplierIdx;

    const bool fellBelow = band != kNoBand && (!IsIndexOf(bands, band) || z < bands[band].x);
    const bool reachedNext = IsIndexOf(bands, band + 1) && z >= bands[band + 1].x;
    if (fellBelow || reachedNext) {
        band = static_cast<int>(bands.size()) - 1;
        while (band != kNoBand && z < bands[band].x) --band;
    }
    return band == kNoBand ? 1.0f : bands[band].y;
}

void MonsterMovement::StartZigzagPattern(const std::vector<ZigzagMoveDescriptor>& patterns,
                                         std::optional<int> startIndex) {
    if (patterns.empty()) return;
    const int count = static_cast<int>(patterns.size());
    if (!startIndex) startIndex = count == 1 ? 0 : Random::Range(0, count);
    // A negative index becomes 0 and one past the end wraps: 5 among 3 patterns gives 2.
    _monster.StartRoutine(ProcessZigzag(patterns, std::max(*startIndex, 0) % count));
}

// Takes the list by value, since the routine has no end of its own and would outlive a caller's
// list.
Routine MonsterMovement::ProcessZigzag(std::vector<ZigzagMoveDescriptor> patterns, std::size_t index) {
    for (;; index = (index + 1) % patterns.size()) {
        const float duration = DrawFrom(patterns[index].DurationRange);
        co_yield ProcessZigzagSide(duration, DrawFrom(patterns[index].MoveRange));
    }
}

Routine MonsterMovement::ProcessZigzagSide(float duration, Vector3 move) {
    // A side without duration still waits a step; otherwise the endless loop in ProcessZigzag
    // could spin without handing back control.
    if (duration <= 0.0f) co_yield NextFixedStep;
    for (float progress = 0.0f; progress < duration;) {
        co_yield NextFixedStep;
        if (!_monster.CanMoveWithPattern()) continue;
        _monster.Move(move / duration * kMoveStep);
        progress += kMoveStep;
    }
}

void MonsterMovement::StartSpawnAppear(const Vector3& targetPos, float duration) {
    if (duration > 0.0f) _monster.StartRoutine(ProcessSpawnAppear(targetPos, duration));
}

Routine MonsterMovement::ProcessSpawnAppear(Vector3 targetPos, float duration) {
    SetSpawnAppearing(true);
    // Worked out once, so displacements from other moves during the walk also shift where it ends.
    const Vector3 velocity = (targetPos - _monster.Position()) / duration;
    for (float progress = 0.0f; progress < duration;) {
        co_yield NextFixedStep;
        if (!_monster.CanMove() || IsReturnMoving()) continue;
        // Here the slow's value is the pace itself, where a pattern takes it off the pace.
        const float step =
            kMoveStep * _monster.GetCondition(MonsterCondition::SlowMoveSpeed).GetValueOrDefault(1.0f);
        _monster.Move(velocity * step);
        // Progress grows by the slowed step, so at a pace of 0.5 the walk takes twice as long but
        // covers the same distance.
        progress += step;
    }
    SetSpawnAppearing(false);
}

void MonsterMovement::SetSpawnAppearing(bool appearing) {
    IsSpawnAppearing = appearing;
    _monster.SetAnimationTimeScale(_monster.AnimationTimeScale);
}

void MonsterMovement::KnockBack(float duration, const Vector3& moveVector) {
    if (_monster.IsDown() || AbnormalMoveState != MonsterAbnormalMoveStateType::Normal ||
        _monster.HasCondition(MonsterCondition::Stun))
        return;
    // Noted before the push begins, so that the monster walks back to where it stood. A position
    // already noted is kept, which brings it back to the first spot after several pushes.
    SetReturnPosition();
    StartForceMove(MonsterAbnormalMoveStateType::KnockBack, moveVector, duration, EaseType::OutBounce);
}

void MonsterMovement::CheckEvasion() {
    using enum MonsterAbnormalMoveStateType;
    const GameSettings& settings = G::GameSettings();
    if (_evasionCount <= 0 || _monster.BasicState != GameMonster::BasicStateType::Normal) return;
    // A knock back is not among the states that bar an evasion, so an evasion can replace it.
    if (AbnormalMoveState == Evasion || AbnormalMoveState == Force ||
        _monster.HasCondition(MonsterCondition::Stun))
        return;
    if (static_cast<float>(_monster.Hp) >
        settings.MonsterEvasionHpPercent * static_cast<float>(_monster.MaxHp))
        return;

    const float distance = settings.MonsterEvasionDistance;
    // With x at 3, a distance of 2 and a limit of 4, left ends at 1 and fits while right ends at 5
    // and does not, so the monster goes left. Chance decides only when both sides fit.
    const bool roomLeft = std::abs(_monster.Position().x - distance) <= settings.PlayerMoveLimit;
    const bool roomRight = std::abs(_monster.Position().x + distance) <= settings.PlayerMoveLimit;
    if (!roomLeft && !roomRight) return;

    const bool left = roomLeft && (!roomRight || Random::Range(0, 2) == 0);
    --_evasionCount;
    StartForceMove(Evasion, kRight * (left ? -distance : distance), settings.MonsterEvasionTime,
                   EaseType::Linear);
}

void MonsterMovement::SetReturnPosition() {
    if (_monster.Descriptor->ReturnMoveSpeed && !_returnPosition) _returnPosition = _monster.Position();
}

void MonsterMovement::StartForceMove(MonsterAbnormalMoveStateType state, const Vector3& move, float duration,
                                     EaseType ease) {
    AbnormalMoveState = state;
    _forceMoveAnimation.SetTween(0, {}, move, duration, ease, 0.0f, {}, {}, _forceMoveCompleteEvent);
    _forceMoveAnimation.InitTween(1);
}

void MonsterMovement::OnForceMoveUpdate(float previous, float current,
                                        const SimpleAnimationTween<Vector3>& tween) {
    // The two values are fractions of the move: from 0.25 to 0.5 of a move of 2 adds 0.5. When a
    // bouncing ease falls back, the difference is negative and the monster moves back too.
    _monster.Move((current - previous) * tween.EndValue);
}

} // namespace halvek
