#pragma once

#include "game/monster/boss/monster_action_behaviour.h"
#include "game/monster/due_timer.h"

namespace halvek {

struct SummonSequenceItem {
    static void Describe(Fields<SummonSequenceItem>& fields) {
        HALVEK_FIELDS(fields, Pattern, RandomPattern, Delay);
    }

    int Pattern = 0;
    /// Replaces `Pattern`. Steps in a row that list the same ones draw from one shuffled bag.
    std::vector<int> RandomPattern;
    /// The wait for its marks, counted from the spawn before.
    float Delay = 0.0f;
};

/// One formation of summoned monsters, or a volley when the id is the meteor's.
struct SummonPattern {
    struct CircularMoveDescriptor {
        static void Describe(Fields<CircularMoveDescriptor>& fields) {
            HALVEK_FIELDS(fields, Direction, Duration);
        }

        Vector3 Direction;
        float Duration = 0.0f;
    };

    /// The monsters spawn this far from their places, and run onto them.
    struct SpawnAppearDescriptor {
        static void Describe(Fields<SpawnAppearDescriptor>& fields) {
            HALVEK_FIELDS(fields, PositionBase, Duration);
        }

        Vector3 PositionBase;
        float Duration = 0.0f;
    };

    static void Describe(Fields<SummonPattern>& fields);

    Vector3 AppearOffset() const { return SpawnAppear ? SpawnAppear->PositionBase : Vector3(); }

    int MonsterId = 0;
    bool IsFollow = false;
    std::string MovePattern;
    std::optional<CircularMoveDescriptor> CircularMove;
    float FollowingMoveSpeed = 0.0f;
    /// From the marks to the spawn; 0 shows none.
    float SpawnDelay = 0.0f;
    float SpawnDelayEffectScale = 1.0f;
    float ActionDelay = 0.0f;
    /// The places are offsets from the boss.
    bool Relative = false;
    /// For each place: a point, or two corners to draw one between.
    std::vector<std::vector<Vector3>> Spawns;
    std::optional<SpawnAppearDescriptor> SpawnAppear;
};

struct SummonAction : MonsterAction {
    static void Describe(Fields<SummonAction>& fields);
    std::vector<int> GetMonsterResources() const override;
    std::vector<std::string> GetParticleResources() const override { return {InvincibleEffect}; }

    std::vector<SummonPattern> Patterns;
    std::vector<SummonSequenceItem> Sequence;
    bool Invincible = false;
    std::string InvincibleEffect;
    std::string InvincibleSound;
    /// A change of phase kills the summoned monsters.
    bool MonsterClear = false;
    bool SequenceLoop = false;
    /// Leaves out a place whose monster still lives.
    bool FillBlanks = false;
    /// Cancels the item once everything summoned is gone.
    bool ChangePattern = false;
};

/// One place of one formation.
struct SummonLocation {
    bool operator==(const SummonLocation&) const = default;

    int PatternIndex = 0;
    int Index = 0;
};

/// Calls monsters or meteors along a timed sequence, and remembers whom it called.
class SummonActionBehaviour : public MonsterActionBehaviour {
public:
    SummonActionBehaviour(GameMonster& monster, const SummonAction& desc);

    void OnExecute() override;
    void OnUpdate() override;
    void OnStop() override;
    void OnDespawned() override;
    bool IsCancelState() const override;
    void OnPhaseChanged() override;

private:
    void PatternInit();
    void SequenceInit();
    void AdvanceSequence();
    void ShowSpawnEffect(int patternIdx, std::size_t sequenceIdx);
    void ShowInvincibleEffect();
    void SpawnMonster(int patternIdx, std::size_t sequenceIdx);
    void SpawnMeteors(const SummonPattern& pattern, std::vector<Vector3> positions);
    std::int64_t SpawnAtPlace(Object& prefab, const SummonPattern& pattern, const Vector3& target);
    void ForgetSummons();

    Vector3 OriginOf(const SummonPattern& pattern) const {
        return pattern.Relative ? Transform.position() : Vector3();
    }
    bool IsOnField(std::int64_t instanceId) const;

    const SummonAction& _desc;
    std::size_t _sequenceIdx = 0;
    DueTimer _sequenceTimer;
    DueTimer _spawnTimer;
    EffectTrip _invincibleEff;
    SoundTrip _invincibleSound;
    std::vector<std::int64_t> _summonedMonsters;
    OrderedMap<SummonLocation, std::int64_t> _summonedMonstersByLocation;
    /// For each step of this run, its pattern and the points of its marks.
    std::vector<int> _patterns;
    std::vector<std::vector<Vector3>> _targetPositions;
};

} // namespace halvek
