#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/monster_gun.h"

namespace halvek {

/// A series of shots, each a fan of bullets. Angles are in degrees.
struct ShootPattern {
    static void Describe(Fields<ShootPattern>& fields);

    std::vector<std::string> Targets;
    std::optional<std::vector<std::string>> DamageTargets;
    std::string BulletResource;
    /// Not read.
    float BulletDamageMultiplier = 1.0f;
    float BulletScale = 1.0f;
    std::optional<float> BulletLifeTime;

    /// One shot: its bullets are spread over this width and angle.
    int BulletCount = 0;
    float BulletXRange = 0.0f;
    Vector3 BulletOffset;
    float BulletAngleRange = 0.0f;
    std::vector<BulletMoveSequenceItem> BulletMoveSequence;
    std::optional<halvek::BulletFragment> BulletFragment;

    /// Not read.
    int ShootType = 0;
    int ShootCount = 0;
    float ShootInterval = 0.0f;
    /// Twice the x of the first and of the last shot.
    std::vector<float> ShootXRange;
    Vector3 ShootOffset;
    /// The headings of the first and the last shot.
    std::vector<float> ShootAngleRange;
};

struct PatternShootAction : MonsterAction {
    static void Describe(Fields<PatternShootAction>& fields);
    std::vector<std::string> GetPrefabResources() const override;

    std::vector<ShootPattern> Patterns;
    std::vector<ActionSequenceItem> Sequence;
};

/// The geometry of a `ShootPattern`, worked out once.
struct ShootPatternDescriptor : MonsterGun {
    explicit ShootPatternDescriptor(const ShootPattern& pattern);

    /// Evenly spaced, both ends included; fewer than two give the midpoint.
    static std::vector<float> GenerateListOnRange(int count, float min, float max);
    /// A range of one value is that value, and an empty one is 0.
    static std::vector<float> GenerateListOnRange(int count, const std::vector<float>& range);

    const ShootPattern& Desc;
    std::vector<Vector3> BulletPositions;
    std::vector<float> BulletAngles;
    std::vector<Vector3> ShootPositions;
    std::vector<float> ShootAngles;
};

/// A series under way.
struct PatternShootInstance {
    void Shoot(GameMonster& gm);
    bool IsDone() const { return ShootIdx >= Pattern->ShootAngles.size(); }

    const ShootPatternDescriptor* Pattern;
    /// The boss's, when the series began.
    Quaternion ParentRotation;
    ActiveTimer IntervalTimer{TimerUpdateType::FixedUpdate};
    std::size_t ShootIdx = 0;
};

/// Starts series of shots along a timed sequence. They may overlap, and all end with the item.
class PatternShootActionBehaviour : public MonsterActionBehaviour {
public:
    PatternShootActionBehaviour(GameMonster& monster, const PatternShootAction& desc);

    void OnExecute() override;
    void OnUpdate() override;

private:
    void UpdateSequence();

    const PatternShootAction& _desc;
    std::vector<ShootPatternDescriptor> _shootPatterns;
    std::size_t _sequenceIdx = 0;
    ActiveTimer _sequenceTimer{TimerUpdateType::FixedUpdate};
    std::vector<PatternShootInstance> _instances;
};

} // namespace halvek
