// What a character decides at each step: following a drag, wandering towards monsters and dodging.

#include <algorithm>

#include "engine/math/random.h"
#include "game/battle/evasion_instance.h"
#include "game/battle/game_character.h"
#include "game/battle/game_character_controller.h"
#include "game/battle/game_controller.h"
#include "game/battle/targetable.h"
#include "game/data/settings/g.h"
#include "game/data/tables/character.h"
#include "game/monster/game_monster.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

/// A character settles on its place this many times slower than it follows a finger.
constexpr float kSettleSlowdown = 10.0f;

/// A monster less than this far to the side is in the line of fire.
constexpr float kEngageWidth = 10.0f;
/// In choosing a target, the whole width of the field counts for this much depth.
constexpr float kFieldWidthScore = 10.0f;
// The furthest a stroll goes to the side, and the furthest its target lies from `StandardZ`.
constexpr float kStrollStep = 2.0f;

/// Threats further to the side or ahead than these are ignored.
constexpr float kEvasionSideMargin = 7.5f;
constexpr float kEvasionLookAhead = 30.0f;
/// A threat this near is dodged at full speed; at the look-ahead, at half.
constexpr float kEvasionUrgentDepth = 20.0f;
// The gap left between the character's box and the threat's path after a dodge.
constexpr float kEvasionClearance = 1.0f;

// Bounds of the area alone; the caller adds the character's half width.
struct SweptInterval {
    float low;
    float high;
};

/// The x range that an area covers while it crosses the depths from `nearZ` to `farZ`.
SweptInterval Sweep(const EvasionInstance& area, float nearZ, float farZ) {
    const Vector3 at = area.Position();
    const Vector2 half = area.Size * 0.5f;
    // Without a transform the area comes straight back, so both drifts are zero. The divisions
    // below need a z other than zero, which `FindNearestThreat` ensures by passing over areas that
    // don't head backwards.
    const Vector3 heading = area.Tf ? area.Tf->forward() : -kForward;
    // Sideways travel until the far edge leaves `nearZ`, and below, until the near edge meets
    // `farZ`. An area of size 2 by 2 at x 0, z 20, heading (0.6, 0, -0.8) across depths 1 to -1,
    // drifts 13.5 by entry and 16.5 by exit, so it covers x from 12.5 to 17.5.
    const float driftAtExit = heading.x * ((nearZ - (at.z + half.y)) / heading.z);
    const float driftAtEntry = heading.x * ((farZ - (at.z - half.y)) / heading.z);
    // Heading left, the exit lies furthest left and bounds the low side; heading right, it bounds
    // the high side.
    const bool leftward = heading.x < 0.0f;
    return {at.x - half.x + (leftward ? driftAtExit : driftAtEntry),
            at.x + half.x + (leftward ? driftAtEntry : driftAtExit)};
}

/// Of a row's two classes, the one with the lower bias is considered first.
int ClassOrderBias(CharacterClass characterClass) {
    // Indexed by the enum's value, so the order must match `CharacterClass`. A value beyond the
    // table is considered last.
    constexpr int _classOrderBias[] = {0, 4, 3, 5, 2, 1};
    const auto index = static_cast<std::size_t>(characterClass);
    return index < std::size(_classOrderBias) ? _classOrderBias[index] : std::numeric_limits<int>::max();
}

} // namespace

void GameCharacterController::SetAiState(AiState state) {
    _aiState = state;
    // `ToAuto` measures its wait from here, and setting the same state again restarts the clock.
    _aiStateStartTime = Time::fixedTime();
}

void GameCharacterController::UpdateManual() {
    if (_gatherPos) {
        SetMove(*_gatherPos, G::GameSettings().PlayerGatheringMoveSpeed, MoveMode::ToPoint);
    } else if (_formationPos && _moveMode == MoveMode::None) {
        SetMove(*_formationPos, G::GameSettings().PlayerGatheringMoveSpeed / kSettleSlowdown,
                MoveMode::ToPoint);
        _formationPos.reset();
    }
}

void GameCharacterController::UpdateAuto() {
    switch (_aiState) {
        case AiState::Auto:
            // The order gives precedence: a dodge sets `_moveMode`, which keeps `UpdateWandering`
            // from choosing a move, and a drag comes last so that it replaces either.
            UpdateAttackReadiness();
            UpdateEvasion();
            UpdateWandering();
            if (_gatherPos) RushToGather();
            break;
        case AiState::ToGather:
            // A new move is set only when the finger has moved, so that an arrival can be seen
            // below.
            if (_gatherPos && !NearlyEqual(*_gatherPos, _moveTarget)) {
                SetMove(*_gatherPos, G::GameSettings().PlayerGatherStartMoveSpeed, MoveMode::ToPoint);
            }
            if (_moveMode == MoveMode::None) SetAiState(AiState::Gather);
            break;
        case AiState::Gather:
            UpdateManual();
            // The stroll to the formation may still be under way; nothing in `ToAuto` stops it
            // unless a new drag comes.
            if (!_gatherPos && !_formationPos) SetAiState(AiState::ToAuto);
            break;
        case AiState::ToAuto:
            // A drag still held when the wait runs out is not lost, as `Auto` rushes to it in the
            // next step.
            if (Time::fixedTime() - _aiStateStartTime > G::GameSettings().PlayerGatherStopTime) {
                SetAiState(AiState::Auto);
            } else if (_gatherPos) {
                RushToGather();
            }
            break;
    }
}

// Needs `_gatherPos` to be set, which both callers check.
void GameCharacterController::RushToGather() {
    SetAiState(AiState::ToGather);
    // Readiness is only looked at in `Auto`, so the character is free to attack for the whole
    // drag.
    _holdAttack = false;
    SetMove(*_gatherPos, G::GameSettings().PlayerGatherStartMoveSpeed, MoveMode::ToPoint);
}

void GameCharacterController::UpdateAttackReadiness() {
    // Between looks the last `_holdAttack` stands.
    if (_inTargetTimer.Active()) return;
    _inTargetTimer.Start(G::GameSettings().PlayerAiAttackUpdateInterval);

    const Vector3 self = transform().position();
    const Vector3 center = self + transform().rotation() * _detectionPosOffset;
    const Rect box =
        Rect::FromCenter({center.x, center.z}, 2.0f * Vector2(_detectionRange.x, _detectionRange.z));
    const auto enemies = CollisionManager::QueryByBox(CollisionLayer::Enemy, box, CollisionManager::kAll,
                                                      CollisionPredicate::TargetablePredicate);
    // With no enemies this is true, so the attack is held. Half the enemy's depth adds to the
    // reach: with a range of 12 and an enemy 4 deep, one 13.9 ahead frees the attack and one 14
    // ahead does not.
    _holdAttack = std::ranges::all_of(enemies, [&](const CollisionInfo& enemy) {
        return enemy.Go->transform().position().z - self.z >=
               _attackRange + enemy.Targetable->CollisionSize.y * 0.5f;
    });
}

void GameCharacterController::UpdateWandering() {
    // A move is finished before the next is chosen, so targets are not weighed anew at each step.
    if (_moveMode != MoveMode::None || !CanMove()) return;
    if (const Ref<GameMonster> target = FindEngageTarget()) {
        Engage(*target);
    } else {
        Stroll();
    }
}

Ref<GameMonster> GameCharacterController::FindEngageTarget() const {
    const Vector3 self = transform().position();
    const float limit = G::GameSettings().PlayerMoveLimit;
    Ref<GameMonster> best;
    // Starting at 0 leaves out monsters with a negative priority.
    int bestPriority = 0;
    float bestScore = std::numeric_limits<float>::max();
    for (const Ref<GameMonster>& monster : _controller->WaveManager().GetSpawnedMonsters()) {
        if (!monster || !monster->Collision) continue;
        const Vector3 at = monster->Position();
        const Vector2 half = monster->Collision->Size() * 0.5f;
        const float depth = std::abs(at.z - self.z);
        // Depth counts in both directions. To the side, a monster need only overlap the field:
        // with a limit of 9 and a half width of 1.5, up to 10.5.
        if (depth >= _attackRange + half.y || std::abs(at.x) > limit + half.x) continue;

        const int priority = monster->Descriptor->AiEngagePriority;
        // With a limit of 10, a monster 12 deep and 4 to the side scores 14 and loses to one 13
        // deep straight ahead.
        const float score = depth + std::abs(at.x - self.x) * kFieldWidthScore / (2.0f * limit);
        // Priority outweighs any score, and on a full tie the earlier monster stays.
        if (priority > bestPriority || (priority == bestPriority && score < bestScore)) {
            best = monster;
            bestPriority = priority;
            bestScore = score;
        }
    }
    return best;
}

void GameCharacterController::Engage(const GameMonster& target) {
    const GameSettings& settings = G::GameSettings();
    const Vector3 self = transform().position();
    // `SetMove` takes local positions, so world positions serve only for differences, which are
    // added to this one.
    const Vector3 local = transform().localPosition();
    const Vector3 offset = target.Position() - self;
    const float side = Sign(offset.x);

    if (std::abs(target.transform().position().x - self.x) < kEngageWidth &&
        std::abs(offset.z) < _attackRange) {
        // Mostly drifts towards the target: for one on the left, a roll of 4 goes 4 left and a
        // roll of -0.8 goes 0.8 right.
        const float shuffle = side * Random::Range(-0.8f, 4.0f);
        SetMove({local.x + shuffle, local.y, StandardZ}, settings.PlayerAiMoveSpeed, MoveMode::ToPoint);
        return;
    }

    // Hurrying back could run into what was just dodged.
    const auto dodged = _controller->WaveManager().GetEvasionInstance(_lastEvasionInstanceId);
    // Holds until the threat's far edge is behind the character's box. With the character at z 0
    // and a box 2 deep, a threat 4 deep counts until its centre is past -3.
    const bool wary =
        dodged && dodged->Position().z + dodged->Size.y * 0.5f >= self.z - _collision->Size().y * 0.5f;
    // Aims beyond the target: one 15 to the right with a roll of 5 gives a move of 20, which
    // `SetMove` then clamps to the field.
    const float overshoot = side * Random::Range(3.0f, 9.0f);
    const float z = StandardZ + Random::Range(-5.0f, 5.0f);
    SetMove({local.x + offset.x + overshoot, local.y, z},
            wary ? settings.PlayerAiMoveSpeed : settings.PlayerAiEngageSpeed, MoveMode::ToPoint);
}

// Without monsters the step goes either way, otherwise towards the side of the first one. The
// depth is drawn around `StandardZ`, not the current z, so repeated strolls don't drift away from
// the line.
void GameCharacterController::Stroll() {
    const auto& monsters = _controller->WaveManager().GetSpawnedMonsters();
    float step = 0.0f;
    if (monsters.empty()) {
        step = Random::Range(-kStrollStep, kStrollStep);
    } else {
        const bool toTheRight = monsters.front()->Position().x > transform().position().x;
        step = Random::Range(0.0f, kStrollStep) * (toTheRight ? 1.0f : -1.0f);
    }
    const Vector3 local = transform().localPosition();
    const float z = StandardZ + Random::Range(-kStrollStep, kStrollStep);
    SetMove({local.x + step, local.y, z}, G::GameSettings().PlayerAiMoveSpeed, MoveMode::ToPoint);
}

void GameCharacterController::UpdateEvasion() {
    // A dodge runs to its end before another threat is looked at.
    if (!_autoEvasionEnabled || _moveMode == MoveMode::Dodge || !CanMove()) return;
    const EvasionInstance* threat = FindNearestThreat();
    if (!threat) return;
    // Stores the new id and looks up the previous one, which may be the same threat or none.
    const auto last =
        _controller->WaveManager().GetEvasionInstance(std::exchange(_lastEvasionInstanceId, threat->Id));

    const Vector3 self = transform().position();
    const Vector3 local = transform().localPosition();
    const Vector2 half = _collision->Size() * 0.5f;
    const float fullSpeed = G::GameSettings().PlayerAiEvasionSpeed;
    const auto [low, high] = Sweep(*threat, self.z - half.y, self.z + half.y);
    // Widened by the character's half width: a path from 12.5 to 17.5 and a half width of 1
    // endanger x from 11.5 to 18.5.
    if (self.x < low - half.x || self.x > high + half.x) {
        // Safe here, so stay rather than wander into its way.
        SetMove(local, fullSpeed, MoveMode::Dodge);
        // The next `UpdateMove` ends this dodge at once, but it holds off `UpdateWandering` in
        // this step and is renewed while the threat remains.
        return;
    }

    const EvasionInstance* other = last && last->Id != threat->Id ? last.get() : nullptr;
    const float escape =
        ChooseEscape(low - half.x - kEvasionClearance, high + half.x + kEvasionClearance, other);
    // A threat 25 away lies midway between the two depths, giving 0.5 and thus three quarters of
    // full speed.
    const float leisure =
        InverseLerp(kEvasionUrgentDepth, kEvasionLookAhead, std::abs(self.z - threat->Position().z));
    SetMove({escape, local.y, local.z}, fullSpeed * Lerp(1.0f, 0.5f, leisure), MoveMode::Dodge);
}

const EvasionInstance* GameCharacterController::FindNearestThreat() const {
    const Vector3 self = transform().position();
    const EvasionInstance* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const auto& area : _controller->WaveManager().GetEvasionInstances()) {
        // Areas heading away or purely sideways are passed over.
        if (area->Tf && area->Tf->forward().z >= 0.0f) continue;
        const Vector3 offset = area->Position() - self;
        // Centre distance at which the two boxes touch. For depths of 2 and 4 it is 3, so threats
        // count from 33 ahead until 3 behind.
        const Vector2 contact = (_collision->Size() + area->Size) * 0.5f;
        if (std::abs(offset.x) > contact.x + kEvasionSideMargin) continue;
        if (offset.z < -contact.y || offset.z > contact.y + kEvasionLookAhead) continue;
        if (SqrLength(offset) < nearestDistance) {
            nearest = area.get();
            nearestDistance = SqrLength(offset);
        }
    }
    // Borrowed from the wave manager's instances, or null; only the id is kept beyond the step.
    return nearest;
}

float GameCharacterController::ChooseEscape(float left, float right,
                                            const EvasionInstance* otherThreat) const {
    const float limit = G::GameSettings().PlayerMoveLimit;
    // An escape at or beyond the edge is no use, as `SetMove` would clamp it back towards the
    // threat.
    if (left <= -limit) return right;
    if (right >= limit) return left;
    const auto isLeftNearer = [&](float x) { return std::abs(x - left) < std::abs(x - right); };
    // Leads away from the other threat, even if that is the longer way. With escapes at -3 and 5,
    // a second threat at 0 sends the character to 5; without one, a character at 0 goes to -3.
    if (otherThreat) return isLeftNearer(otherThreat->Position().x) ? right : left;
    return isLeftNearer(transform().position().x) ? left : right;
}

int GameCharacterController::FindOptimalShootingSkillId(CollisionManager::Results targets) const {
    const Character& row = *_character->Descriptor();
    // Only the class considered first is tested; if it doesn't suit, the other is taken untested.
    // With no targets the test fails, so that other class's skill is used.
    const bool useMain = ClassOrderBias(row.Class) < ClassOrderBias(row.SubClass)
                             ? IsOptimalShootingClass(row.Class, targets)
                             : !IsOptimalShootingClass(row.SubClass, targets);
    return useMain ? row.ShootingSkillId() : row.SubShootingSkillId();
}

bool GameCharacterController::IsOptimalShootingClass(CharacterClass characterClass,
                                                     CollisionManager::Results targets) const {
    if (targets.empty()) return false;
    const GameSettings& settings = G::GameSettings();
    // Copied so that sorting leaves the caller's order alone. `Y` holds the depth on the field,
    // hence the comparison with z below.
    std::vector<CollisionInfo> byDepth(targets.begin(), targets.end());
    std::ranges::stable_sort(byDepth, {}, &CollisionInfo::Y);
    const CollisionInfo& first = byDepth.front();
    const float depth = first.Y - transform().position().z;

    switch (characterClass) {
        case CharacterClass::Archer: return depth < settings.ArcherClassTargetDetectionRange;
        case CharacterClass::Warrior: return depth < settings.WarriorClassTargetDetectionRange;
        case CharacterClass::Mage: {
            // A piercing shot must pass through all but the last.
            const int count = settings.MageClassTargetDetectionCount;
            const auto resists = [](const CollisionInfo& info) {
                return bool(info.Go->GetComponent<PenetrationResistance>());
            };
            // For a count of 3, three enemies are needed and the nearest two must not resist.
            // Checking the count first keeps the end of the range from falling before its
            // beginning.
            return count > 0 && std::ssize(byDepth) >= count &&
                   std::none_of(byDepth.begin(), byDepth.begin() + count - 1, resists);
        }
        case CharacterClass::Shaman: {
            const int count = settings.ShamanClassTargetDetectionCount;
            // The count also limits the query, so equality means at least that many: with a count
            // of 3, five enemies in the circle still give 3.
            return std::ssize(CollisionManager::QueryByCircle(
                       CollisionLayer::Enemy, first.X, first.Y, settings.ShamanClassTargetHitRange, count,
                       CollisionPredicate::TargetablePredicate)) == count;
        }
        default: return false;
    }
}

} // namespace halvek
