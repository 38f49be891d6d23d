/*
 * Runs a boss's summoning as a sequence of timed steps. Each run first fixes a pattern for every
 * step and then the points of its places. A step waits on _sequenceTimer, shows its marks and
 * waits on _spawnTimer; its spawn starts the wait of the next step, so the two timers hand over to
 * each other. The ids of the called monsters outlast a run: they decide which places are still
 * taken, when the action may be cancelled and whom a change of phase kills.
 */
#include "game/monster/boss/summon_action.h"

#include "framework/sound/sound_manager.h"
#include "game/data/settings/g.h"
#include "game/monster/descriptor_values.h"
#include "game/monster/monster_effects.h"
#include "game/stage/waves/spawn_extension.h"
#include "game/stage/waves/wave_manager.h"

namespace halvek {
namespace {

// Takes the list by value, so the descriptor's own list keeps its order. Values only trade places,
// so an index listed twice still comes out twice.
std::vector<int> Shuffled(std::vector<int> values) {
    for (int& value : values) std::swap(value, values[Random::Range(0, static_cast<int>(values.size()))]);
    return values;
}

} // namespace

void SummonPattern::Describe(Fields<SummonPattern>& fields) {
    HALVEK_FIELDS(fields, MonsterId, IsFollow, MovePattern, CircularMove, FollowingMoveSpeed, SpawnDelay,
                  SpawnDelayEffectScale, ActionDelay, Relative, Spawns, SpawnAppear);
}

void SummonAction::Describe(Fields<SummonAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns, Sequence, Invincible, InvincibleEffect, InvincibleSound, MonsterClear,
                  SequenceLoop, FillBlanks, ChangePattern);
}

// An id comes back once for each pattern that uses it, the meteor's included.
std::vector<int> SummonAction::GetMonsterResources() const {
    std::vector<int> ids;
    for (const SummonPattern& pattern : Patterns) ids.push_back(pattern.MonsterId);
    return ids;
}

// Refusing bad data here lets the rest index without checks: OnExecute takes the front of
// Sequence, and the drawn patterns go straight into Patterns. A step with a RandomPattern has only
// that list checked, since its Pattern goes unread. The descriptor is kept by reference and has to
// outlive this object.
SummonActionBehaviour::SummonActionBehaviour(GameMonster& monster, const SummonAction& desc)
    : MonsterActionBehaviour(monster), _desc(desc) {
    const auto isPattern = [&](int index) { return IsIndexOf(desc.Patterns, index); };
    RequireData(!desc.Sequence.empty(), "no Sequence");
    for (const SummonSequenceItem& step : desc.Sequence) {
        RequireData(step.RandomPattern.empty() ? isPattern(step.Pattern)
                                               : std::ranges::all_of(step.RandomPattern, isPattern),
                    "a step's pattern is out of range");
    }
    for (const SummonPattern& pattern : desc.Patterns) {
        for (const std::vector<Vector3>& place : pattern.Spawns)
            RequireData(!place.empty(), "a place has no point");
    }
}

// Steps that share a list deal from one bag until it is empty. Four steps listing {0, 1, 2} may
// get 2, 0, 1 and then the first draw of a new shuffle. A step with a fixed Pattern in between
// leaves the bag as it is.
void SummonActionBehaviour::PatternInit() {
    _patterns.clear();
    std::vector<int> bag;
    std::size_t drawn = 0;
    const std::vector<int>* bagSource = nullptr;
    for (const SummonSequenceItem& step : _desc.Sequence) {
        if (step.RandomPattern.empty()) {
            _patterns.push_back(step.Pattern);
            continue;
        }
        // On the first random step both counts are 0, so the null bagSource is not read.
        if (drawn == bag.size() || *bagSource != step.RandomPattern) {
            bagSource = &step.RandomPattern;
            bag = Shuffled(step.RandomPattern);
            drawn = 0;
        }
        _patterns.push_back(bag[drawn++]);
    }
}

// Needs the _patterns of this run, as entry n here belongs to step n there. The points leave out
// OriginOf, which is added at use, so relative ones go by where the boss stands at that moment.
void SummonActionBehaviour::SequenceInit() {
    _targetPositions.clear();
    for (const int pattern : _patterns) {
        std::vector<Vector3>& points = _targetPositions.emplace_back();
        for (const std::vector<Vector3>& place : _desc.Patterns[pattern].Spawns)
            points.push_back(DrawFrom(place));
    }
}

void SummonActionBehaviour::OnExecute() {
    // Survivors of earlier runs stay listed, so they still count for IsCancelState and
    // OnPhaseChanged.
    std::erase_if(_summonedMonsters, [this](std::int64_t id) { return !IsOnField(id); });
    PatternInit();
    SequenceInit();
    _sequenceIdx = 0;
    _sequenceTimer.Start(_desc.Sequence.front().Delay);
    // The last run may have been cut off between its marks and their monsters.
    _spawnTimer.Drop();
    ShowSpawnEffect(_patterns.front(), 0);

    if (!_desc.Invincible) return;
    Monster.GetCondition(MonsterCondition::Invincible).SetForceActive(true);
    ShowInvincibleEffect();
    _invincibleSound = SoundTrip(SoundManager::ReqPlayEffectGroup(_desc.InvincibleSound));
}

void SummonActionBehaviour::OnUpdate() {
    if (_sequenceTimer.TakeIfDue()) {
        ShowSpawnEffect(_patterns[_sequenceIdx], _sequenceIdx);
        _spawnTimer.Start(_desc.Patterns[_patterns[_sequenceIdx]].SpawnDelay);
    }
    if (_spawnTimer.TakeIfDue()) {
        // Taken before AdvanceSequence, which moves the index on and, when a loop starts over,
        // draws _patterns anew.
        const std::size_t step = _sequenceIdx;
        const int pattern = _patterns[step];
        AdvanceSequence();
        SpawnMonster(pattern, step);
    }
    // Starts the effect again when it has run out. Without Invincible no effect was ever stored,
    // so nothing happens.
    if (_invincibleEff.effect() && !_invincibleEff.IsUnderWay()) ShowInvincibleEffect();
}

// After the last step without a loop, the index stays at Sequence.size() and no timer is started;
// with three steps that is 3, and IsCancelState reads it as the end.
void SummonActionBehaviour::AdvanceSequence() {
    if (++_sequenceIdx == _desc.Sequence.size()) {
        if (!_desc.SequenceLoop) return;
        _sequenceIdx = 0;
        PatternInit();
        SequenceInit();
    }
    _sequenceTimer.Start(_desc.Sequence[_sequenceIdx].Delay);
}

// A mark lies on the ground below the spot where the monster first appears, not where its run
// ends. For a relative pattern with the boss at (0, 0, 40), a point (2, 0, 5) and a PositionBase
// of (0, 10, 3) give (2, 0, 48).
void SummonActionBehaviour::ShowSpawnEffect(int patternIdx, std::size_t sequenceIdx) {
    const SummonPattern& pattern = _desc.Patterns[patternIdx];
    if (pattern.SpawnDelay <= 0.0f) return;
    for (const Vector3& point : _targetPositions[sequenceIdx]) {
        const Vector3 mark = OriginOf(pattern) + point + pattern.AppearOffset();
        MonsterEffects::SpawnAt("Monster_SpawnMark", Vector3(mark.x, 0.0f, mark.z),
                                {.layer = RenderLayer::Mid, .scale = pattern.SpawnDelayEffectScale});
    }
}

void SummonActionBehaviour::ShowInvincibleEffect() {
    _invincibleEff = EffectTrip(MonsterEffects::SpawnOn(_desc.InvincibleEffect, Transform, RenderLayer::Mid));
}

void SummonActionBehaviour::SpawnMonster(int patternIdx, std::size_t sequenceIdx) {
    const SummonPattern& pattern = _desc.Patterns[patternIdx];
    // Meteors get no entry among the summoned ids, so they neither occupy a place nor hold up
    // IsCancelState.
    if (pattern.MonsterId == G::GameSettings().MeteorMonsterId)
        return SpawnMeteors(pattern, _targetPositions[sequenceIdx]);
    if (!halvek::Monster::GetData(pattern.MonsterId))
        return Debug::LogErrorFormat("몬스터 정의를 찾을 수 없습니다, {0}", pattern.MonsterId);
    const Ref<Object> prefab = SpawnExtension::GetMonsterPrefab(pattern.MonsterId);
    if (!prefab) return Debug::LogErrorFormat("The template of monster {0} is not pooled", pattern.MonsterId);

    for (int place = 0; place < std::ssize(pattern.Spawns); ++place) {
        const SummonLocation location{patternIdx, place};
        // The map is filled only under FillBlanks, so without it no place counts as taken. The key
        // is pattern and place, not step: two steps with the same pattern share their places, and
        // so do later runs.
        const std::int64_t* holder = _summonedMonstersByLocation.Find(location);
        if (holder && IsOnField(*holder)) continue;

        const std::int64_t id =
            SpawnAtPlace(*prefab, pattern, OriginOf(pattern) + DrawFrom(pattern.Spawns[place]));
        _summonedMonsters.push_back(id);
        if (_desc.FillBlanks) _summonedMonstersByLocation.insert_or_assign(location, id);
    }
}

// The positions are a copy, so adding the origin leaves _targetPositions as it was.
void SummonActionBehaviour::SpawnMeteors(const SummonPattern& pattern, std::vector<Vector3> positions) {
    for (Vector3& position : positions) position += OriginOf(pattern);
    Waves().StartStageRoutine(SpawnExtension::ProcessMeteorSpawn(
        Controller(), {Vector3()}, std::move(positions), Monster.DamageMultiplier(), 1.0f));
}

// The target is where the monster ends up; it spawns AppearOffset away from there. The follow
// distance is measured from the target too: with the boss at x 10 and the target at x 14 it is 4,
// whatever the offset.
std::int64_t SummonActionBehaviour::SpawnAtPlace(Object& prefab, const SummonPattern& pattern,
                                                 const Vector3& target) {
    GameMonster& summoned = *Monster.SpawnMinion(prefab, target + pattern.AppearOffset(), true);
    MonsterMovement& movement = summoned.Movement;
    if (pattern.IsFollow)
        movement.StartFollowPattern(Monster, target - Monster.Position(), pattern.FollowingMoveSpeed);
    if (const auto& orbit = pattern.CircularMove)
        movement.StartCircularPattern(orbit->Direction, orbit->Duration, 0.0f, true);
    if (pattern.SpawnAppear) movement.StartSpawnAppear(target, pattern.SpawnAppear->Duration);
    movement.StartMovePattern(pattern.MovePattern);
    // GameMonster::CanAction refuses during Silence, so the newcomer's AI starts no action until
    // ActionDelay is over.
    summoned.GetCondition(MonsterCondition::Silence).Set(pattern.ActionDelay);
    return summoned.InstanceId;
}

// Takes back what OnExecute gave for Invincible. The exchange leaves an empty trip, so a further
// call from OnDespawned has no effect left to release.
void SummonActionBehaviour::OnStop() {
    if (!_desc.Invincible) return;
    Monster.GetCondition(MonsterCondition::Invincible).SetForceActive(false);
    Monster.ReleaseEffect(std::exchange(_invincibleEff, {}));
    _invincibleSound.Stop();
}

void SummonActionBehaviour::OnDespawned() {
    OnStop();
    // Ids start again with the next stage, where these would be strangers'.
    ForgetSummons();
}

// Stays false under SequenceLoop, where AdvanceSequence returns the index to 0 before anyone can
// see the end. The last spawn follows in the same OnUpdate as the last advance, so its monsters
// are already listed when this is asked.
bool SummonActionBehaviour::IsCancelState() const {
    return _desc.ChangePattern && _sequenceIdx == _desc.Sequence.size() &&
           std::ranges::none_of(_summonedMonsters, [this](std::int64_t id) { return IsOnField(id); });
}

// The ids are forgotten even without MonsterClear: the survivors live on, but no longer hold
// places or delay a cancel.
void SummonActionBehaviour::OnPhaseChanged() {
    const std::vector<std::int64_t> summoned = std::move(_summonedMonsters);
    ForgetSummons();
    if (!_desc.MonsterClear) return;
    for (const std::int64_t id : summoned) {
        if (const Ref<GameMonster> monster = Waves().GetMonster(id)) monster->TryDestroy(true, true, true);
    }
}

void SummonActionBehaviour::ForgetSummons() {
    _summonedMonsters.clear();
    _summonedMonstersByLocation.clear();
}

// Asks by id rather than by object, since a pooled object may already be living another life.
bool SummonActionBehaviour::IsOnField(std::int64_t instanceId) const {
    return static_cast<bool>(Waves().GetMonster(instanceId));
}

} // namespace halvek
