#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

enum class MonsterBalloonType { Normal, Hesitate, Shout, Thinking };
HALVEK_ENUM(MonsterBalloonType, Normal, Hesitate, Shout, Thinking);

/// How a corpse is flung. What is left out comes from the `GameSettings`.
struct MonsterDeathAnimation {
    static void Describe(Fields<MonsterDeathAnimation>& fields) {
        HALVEK_FIELDS(fields, Roll, RollAngle, RateRange, Duration, OverrideDuration, Distance,
                      RandomXDirection, RandomZDirection, NormalScale, CriticalScale, ResistScale);
    }

    bool Roll = false;
    std::optional<float> RollAngle;
    std::optional<Vector2> RateRange;
    std::optional<float> Duration;
    bool OverrideDuration = false;
    std::optional<Vector3> Distance;
    std::optional<bool> RandomXDirection;
    std::optional<bool> RandomZDirection;
    std::optional<Vector3> NormalScale;
    std::optional<Vector3> CriticalScale;
    std::optional<Vector3> ResistScale;
};

// The bases of what a `Monster` row holds by "$type". The monster module defines the concrete kinds.

/// What a descriptor needs preloaded.
struct IMonsterResource {
    virtual ~IMonsterResource() = default;

    virtual std::vector<int> GetMonsterResources() const { return {}; }
    virtual std::vector<std::string> GetPrefabResources() const { return {}; }
    virtual std::vector<std::string> GetParticleResources() const { return {}; }
};

struct IMonsterBehaviour : IMonsterResource {
    /// The full name of the class that plays this behaviour.
    virtual std::string GetComponentName() const = 0;
};

/// One move of a boss, which the items of its pattern call by name.
struct MonsterAction : IMonsterResource {
    static void Describe(Fields<MonsterAction>& fields) { HALVEK_FIELDS(fields, Name); }

    std::string Name;
};

/// The order in which a boss makes its moves.
struct MonsterPattern {
    static void Describe(Fields<MonsterPattern>& fields) { HALVEK_FIELDS(fields, Name); }

    virtual ~MonsterPattern() = default;

    std::string Name;
};

} // namespace halvek
