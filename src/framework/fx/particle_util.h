#pragma once

#include <optional>

#include "engine/particles/particle_system.h"
#include "engine/scene/transform.h"
#include "foundation/util/active_timer.h"

namespace halvek {

/// Bits of `ParticleUtil::SpawnFlag`.
enum class ParticleCategory { Default = 1, Bullet = 2, Skill = 4, Monster = 8, Item = 16 };
HALVEK_ENUM(ParticleCategory, Default, Bullet, Skill, Monster, Item);

/// Plays effects from the spawn pool "Particle". An effect, like its template, is held by the particle system
/// on its root. Whatever is given an empty one does nothing, and returns an empty one.
class ParticleUtil {
public:
    using Effect = Ref<ParticleSystem>;
    /// Unset leaves the effect in the layer it has.
    using Layer = std::optional<RenderLayer>;
    using SpawnAction = Handler<Effect()>;
    using TargetSpawnAction = Handler<Effect(Transform&)>;

    /// The categories that may spawn.
    static inline int SpawnFlag = 255;

    /// The pool's template of that name.
    static Effect FindPrefab(const std::string& prefabName);

    /// The longest emission in the effect's tree.
    static float GetMaxEmitDuration(Effect particle);
    /// The time after which the last particle of the tree has died.
    static float GetMaxLifeDuration(Effect particle);

    /// These set each system of the effect from its counterpart in the template, so they do not add up.
    static void SetSizeScale(Effect particle, const std::string& prefabName, float scale);
    static void SetSizeScale(Effect particle, Effect prefab, float scale);
    static void SetStartRotation(Effect particle, Effect prefab, float angle);

    /// Spawns at a transform, offset and turned as the template is. With `isChild` the effect follows it, and
    /// with `autoDespawn` the effect returns by itself when it has played out or is hidden.
    static Effect Spawn(ParticleCategory category, Effect prefab, Transform& tf, Layer layer, bool isChild,
                        bool autoDespawn);
    static Effect Spawn(ParticleCategory category, const std::string& prefabName, Transform& tf, Layer layer,
                        bool isChild, bool autoDespawn);

    /// Spawns at a world point.
    static Effect Spawn(ParticleCategory category, Effect prefab, const Vector3& pos, const Quaternion& rot,
                        Layer layer, bool autoDespawn);
    static Effect Spawn(ParticleCategory category, const std::string& prefabName, const Vector3& pos,
                        const Quaternion& rot, Layer layer, bool autoDespawn);

    static void Despawn(Effect particle);

    /// Keeps an effect going by calling `action` once every emission of the template `particle`, for a time
    /// or while a condition holds. At the end the effects still emitting are told to stop.
    static Routine ProcessEveryEmitDuration(Effect particle, float totalDuration, SpawnAction action);
    static Routine ProcessEveryEmitDuration(Effect particle, Handler<bool()> conditionFunc,
                                            SpawnAction action);

    /// The same on each target that still exists. `durationTimer` must outlive the routine.
    static Routine ProcessEveryEmitDuration(Effect particle, float totalDuration,
                                            std::vector<Ref<Transform>> targets, TargetSpawnAction action);
    static Routine ProcessEveryEmitDuration(Effect particle, const ActiveTimer& durationTimer,
                                            std::vector<Ref<Transform>> targets, TargetSpawnAction action);
};

} // namespace halvek
