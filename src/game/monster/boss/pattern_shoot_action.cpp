/*
 * Turns shoot patterns into timed fans of bullets. The constructor checks the sequence and works
 * out the positions and angles of each pattern once. OnExecute rewinds; each OnUpdate then starts
 * the series that are due, lets the running ones fire when their interval has passed, and drops
 * the finished ones. A running series points into the descriptor list, which is filled only in the
 * constructor, so its elements stay put.
 */
#include "game/monster/boss/pattern_shoot_action.h"

#include "game/monster/descriptor_values.h"

namespace halvek {

void ShootPattern::Describe(Fields<ShootPattern>& fields) {
    HALVEK_FIELDS(fields, Targets, DamageTargets, BulletResource, BulletDamageMultiplier, BulletScale,
                  BulletLifeTime, BulletCount, BulletXRange, BulletOffset, BulletAngleRange,
                  BulletMoveSequence, BulletFragment, ShootType, ShootCount, ShootInterval, ShootXRange,
                  ShootOffset, ShootAngleRange);
}

void PatternShootAction::Describe(Fields<PatternShootAction>& fields) {
    fields.Base<MonsterAction>();
    HALVEK_FIELDS(fields, Patterns, Sequence);
}

std::vector<std::string> PatternShootAction::GetPrefabResources() const {
    std::vector<std::string> names;
    for (const ShootPattern& pattern : Patterns) {
        if (pattern.BulletFragment) names.push_back(pattern.BulletFragment->Resource);
    }
    for (const ShootPattern& pattern : Patterns) names.push_back(pattern.BulletResource);
    return names;
}

ShootPatternDescriptor::ShootPatternDescriptor(const ShootPattern& pattern)
    : MonsterGun(pattern.BulletResource, pattern.Targets, pattern.DamageTargets),
      Desc(pattern),
      BulletAngles(GenerateListOnRange(pattern.BulletCount, -pattern.BulletAngleRange / 2.0f,
                                       pattern.BulletAngleRange / 2.0f)),
      ShootAngles(GenerateListOnRange(pattern.ShootCount, pattern.ShootAngleRange)) {
    // Runs from minus to plus the full width and is then halved: three bullets over a BulletXRange
    // of 2 give x values -2, 0 and 2, and so positions -1, 0 and 1.
    for (const float x :
         GenerateListOnRange(pattern.BulletCount, -pattern.BulletXRange, pattern.BulletXRange))
        BulletPositions.push_back(pattern.BulletOffset + kRight * (x / 2.0f));
    for (const float x : GenerateListOnRange(pattern.ShootCount, pattern.ShootXRange))
        ShootPositions.push_back(pattern.ShootOffset + kRight * (x / 2.0f));
}

std::vector<float> ShootPatternDescriptor::GenerateListOnRange(int count, float min, float max) {
    // Also keeps the division below from dividing by zero. Since a count of 0 still yields one
    // value, a pattern has at least one shot of at least one bullet.
    if (count <= 1) return {(min + max) / 2.0f};
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(min + (max - min) / static_cast<float>(count - 1) * static_cast<float>(i));
    return values;
}

std::vector<float> ShootPatternDescriptor::GenerateListOnRange(int count, const std::vector<float>& range) {
    const float first = range.empty() ? 0.0f : range[0];
    return GenerateListOnRange(count, first, range.size() > 1 ? range[1] : first);
}

// Needs ShootIdx in range. OnUpdate keeps to that by erasing a series in the same step as its last
// shot.
void PatternShootInstance::Shoot(GameMonster& gm) {
    const ShootPattern& desc = Pattern->Desc;
    BulletProperty property = Pattern->MakeProperty(gm);
    property.Scale = desc.BulletScale;
    property.LifeTime = desc.BulletLifeTime;
    property.MoveSequence = desc.BulletMoveSequence;
    property.Fragment = desc.BulletFragment;

    // The rotation was fixed when the series began, but the position is read now: a boss that
    // turns does not bend the series, while one that moves carries it along.
    const Quaternion heading = ParentRotation * Euler(0.0f, Pattern->ShootAngles[ShootIdx], 0.0f);
    const Vector3 origin = gm.transform().position() + Pattern->ShootPositions[ShootIdx];
    for (std::size_t i = 0; i < Pattern->BulletAngles.size(); ++i) {
        Pattern->Fire(gm, origin + heading * Pattern->BulletPositions[i],
                      heading * Euler(0.0f, Pattern->BulletAngles[i], 0.0f), property);
    }
    ++ShootIdx;
    IntervalTimer.Start(desc.ShootInterval);
}

PatternShootActionBehaviour::PatternShootActionBehaviour(GameMonster& monster, const PatternShootAction& desc)
    : MonsterActionBehaviour(monster), _desc(desc) {
    // OnExecute takes the front of Sequence and UpdateSequence indexes the patterns unchecked, so
    // bad data has to fail here.
    RequireData(!desc.Sequence.empty(), "no Sequence");
    for (const ActionSequenceItem& step : desc.Sequence)
        RequireData(IsIndexOf(desc.Patterns, step.Pattern), "a step's Pattern is out of range");
    for (const ShootPattern& pattern : desc.Patterns) _shootPatterns.emplace_back(pattern);
}

// There is no OnStop: a series cut off by the item's end just gets no more updates, and what is
// left of it is cleared here.
void PatternShootActionBehaviour::OnExecute() {
    _sequenceIdx = 0;
    _sequenceTimer.Start(_desc.Sequence.front().Delay);
    _instances.clear();
}

void PatternShootActionBehaviour::OnUpdate() {
    UpdateSequence();
    for (PatternShootInstance& series : _instances) {
        if (!series.IntervalTimer.Active()) series.Shoot(Monster);
    }
    std::erase_if(_instances, [](const PatternShootInstance& series) { return series.IsDone(); });
}

void PatternShootActionBehaviour::UpdateSequence() {
    // A loop, so that steps with no delay between them start together: delays of 1, 0 and 0.5
    // start two series after one second and a third half a second later.
    while (_sequenceIdx < _desc.Sequence.size() && !_sequenceTimer.Active()) {
        _instances.push_back({&_shootPatterns[_desc.Sequence[_sequenceIdx++].Pattern], Transform.rotation()});
        if (_sequenceIdx < _desc.Sequence.size()) _sequenceTimer.Start(_desc.Sequence[_sequenceIdx].Delay);
    }
}

} // namespace halvek
