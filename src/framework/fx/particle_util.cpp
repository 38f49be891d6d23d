#include "framework/fx/particle_util.h"

#include "framework/fx/effect_trip.h"
#include "framework/fx/spawn_pool_util.h"

namespace halvek {
namespace {

using Effect = ParticleUtil::Effect;
using SpawnRound = Handler<void(std::vector<EffectTrip>&)>;

SpawnPool& ParticlePool() {
    return SpawnPoolUtil::GetPool(SpawnPoolUtil::kParticle);
}

bool MaySpawn(ParticleCategory category) {
    return (static_cast<int>(category) & ParticleUtil::SpawnFlag) != 0;
}

/// Depth first, hidden objects included.
template <class Visit>
void ForEachSystem(const Object& root, Visit&& visit) {
    root.ForEachComponent<ParticleSystem>(visit);
    for (const Object& child : root.children()) ForEachSystem(child, visit);
}

/// Calls `visit(system, counterpart)` as far as both trees reach.
template <class Visit>
void ForEachPair(const Effect& particle, const Effect& prefab, Visit visit) {
    if (!particle || !prefab) return;
    static std::vector<const ParticleSystem*> counterparts;
    counterparts.clear();
    ForEachSystem(prefab->object(), [](const ParticleSystem& system) { counterparts.push_back(&system); });

    std::size_t index = 0;
    ForEachSystem(particle->object(), [&](ParticleSystem& system) {
        if (index < counterparts.size()) visit(system, *counterparts[index++]);
    });
}

/// Whether an effect is still shown and within its life. Each frame's look at a waiting effect reads this
/// alone, so it holds all it reads side by side, in half a line of the routine's frame, rather than
/// reaching through references to a handle and a timer that lie apart in it. The life is measured as an
/// `ActiveTimer` of `TimerUpdateType::Update` measures it.
class EffectShown {
public:
    EffectShown(const Effect& effect, float life)
        // The object's handle also answers for the system's: a component is never taken from its object,
        // and their lives end together.
        : _body(effect ? &effect->object() : nullptr),
          _start(Time::time()),
          _life(static_cast<float>(_start + static_cast<double>(life) - _start)) {}

    bool InLife() const { return static_cast<float>(Time::time() - _start) < _life; }
    bool operator()() const { return _body && InLife() && _body->activeInHierarchy(); }

private:
    Ref<Object> _body;
    double _start;
    float _life;
};

Routine WaitForEmitDespawn(Effect effect) {
    const EffectTrip trip(effect);
    // A trip that ends hides the clone, so the trip is looked at only once there is something to do. After
    // an early return the wait goes on harmlessly until the clone is hidden or its time is up.
    const EffectShown shown(effect, ParticleUtil::GetMaxLifeDuration(effect));
    while (shown()) co_yield WaitWhile(shown);
    if (!trip.IsUnderWay()) co_return;
    if (shown.InLife()) effect->Clear();
    ParticlePool().Despawn(effect->object());
}

Effect SpawnEffect(const ParticleSystem& prefab, const Vector3& pos, const Quaternion& rot,
                   ParticleUtil::Layer layer) {
    const Transform& placement = prefab.transform();
    const Ref<Object> instance = ParticlePool().Spawn(prefab.object(), pos + placement.localPosition(),
                                                      rot * placement.localRotation());
    // An earlier trip under a parent that grew or shrank has left its mark on the scale.
    instance->transform().SetLocalScale(placement.localScale());
    if (layer) instance->SetLayerRecursively(*layer);
    return instance->GetComponent<ParticleSystem>();
}

/// Calls `spawn(trips)` once a period, while `condition` holds or, without one, for `totalDuration`.
Routine RepeatEffects(Effect prefab, float totalDuration, Handler<bool()> condition, SpawnRound spawn) {
    const float period = ParticleUtil::GetMaxEmitDuration(prefab);
    const ActiveTimer totalTimer(TimerUpdateType::Update, totalDuration);
    ActiveTimer emitTimer(TimerUpdateType::Update, 0.0f);
    std::vector<EffectTrip> trips;

    while (condition ? condition() : totalTimer.Active()) {
        if (!emitTimer.Active()) {
            emitTimer.Start(period);
            trips.clear();
            spawn(trips);
        }
        co_yield NextFrame;
    }
    if (!emitTimer.Active()) co_return;
    for (const EffectTrip& trip : trips) {
        if (trip.IsUnderWay()) trip.effect()->Stop();
    }
}

SpawnRound SpawnOne(ParticleUtil::SpawnAction action) {
    return [action = std::move(action)](std::vector<EffectTrip>& trips) { trips.emplace_back(action()); };
}

SpawnRound SpawnOnEach(std::vector<Ref<Transform>> targets, ParticleUtil::TargetSpawnAction action) {
    return [targets = std::move(targets), action = std::move(action)](std::vector<EffectTrip>& trips) {
        for (const Ref<Transform>& target : targets) {
            if (target) trips.emplace_back(action(*target));
        }
    };
}

} // namespace

Effect ParticleUtil::FindPrefab(const std::string& prefabName) {
    const Ref<Object> prefab = ParticlePool().GetPrefab(prefabName);
    return prefab ? prefab->GetComponent<ParticleSystem>() : nullptr;
}

float ParticleUtil::GetMaxEmitDuration(Effect particle) {
    if (!particle) return 0.0f;
    float longest = 0.0f;
    ForEachSystem(particle->object(),
                  [&](const ParticleSystem& system) { longest = std::max(longest, system.duration); });
    return longest;
}

float ParticleUtil::GetMaxLifeDuration(Effect particle) {
    if (!particle) return 0.0f;
    float longest = 0.0f;
    ForEachSystem(particle->object(), [&](const ParticleSystem& system) {
        if (!system.emissionEnabled) return;
        longest = std::max(longest, system.startDelay + system.duration + system.startLifetime.max);
    });
    return longest;
}

void ParticleUtil::SetSizeScale(Effect particle, const std::string& prefabName, float scale) {
    SetSizeScale(particle, FindPrefab(prefabName), scale);
}

void ParticleUtil::SetSizeScale(Effect particle, Effect prefab, float scale) {
    ForEachPair(particle, prefab, [scale](ParticleSystem& system, const ParticleSystem& original) {
        system.startSize = original.startSize * scale;
    });
}

void ParticleUtil::SetStartRotation(Effect particle, Effect prefab, float angle) {
    ForEachPair(particle, prefab, [angle](ParticleSystem& system, const ParticleSystem& original) {
        system.startRotation = original.startRotation + angle;
    });
}

Effect ParticleUtil::Spawn(ParticleCategory category, Effect prefab, Transform& tf, Layer layer, bool isChild,
                           bool autoDespawn) {
    if (!prefab || !MaySpawn(category)) return {};
    const Effect effect = SpawnEffect(*prefab, tf.position(), tf.rotation(), layer);
    if (isChild && effect->object().parent() != &tf.object()) {
        // The local position is set anew below, so of the placement that a move keeping the world works out
        // only the turn and the scale are carried over.
        Transform& placement = effect->transform();
        const Quaternion turn = placement.rotation();
        const Vector3 scale = placement.worldScale();
        effect->object().SetParent(tf.object(), Keep::Local);
        placement.SetRotation(turn);
        placement.SetWorldScale(scale);
    }
    if (isChild) effect->transform().SetLocalPosition(prefab->transform().localPosition());
    if (autoDespawn) ParticlePool().StartRoutine(WaitForEmitDespawn(effect));
    return effect;
}

Effect ParticleUtil::Spawn(ParticleCategory category, const std::string& prefabName, Transform& tf,
                           Layer layer, bool isChild, bool autoDespawn) {
    if (!MaySpawn(category)) return {};
    return Spawn(category, FindPrefab(prefabName), tf, layer, isChild, autoDespawn);
}

Effect ParticleUtil::Spawn(ParticleCategory category, Effect prefab, const Vector3& pos,
                           const Quaternion& rot, Layer layer, bool autoDespawn) {
    if (!prefab || !MaySpawn(category)) return {};
    const Effect effect = SpawnEffect(*prefab, pos, rot, layer);
    if (autoDespawn) ParticlePool().StartRoutine(WaitForEmitDespawn(effect));
    return effect;
}

Effect ParticleUtil::Spawn(ParticleCategory category, const std::string& prefabName, const Vector3& pos,
                           const Quaternion& rot, Layer layer, bool autoDespawn) {
    if (!MaySpawn(category)) return {};
    return Spawn(category, FindPrefab(prefabName), pos, rot, layer, autoDespawn);
}

void ParticleUtil::Despawn(Effect particle) {
    if (!particle) return;
    particle->Clear();
    SpawnPoolUtil::Despawn(SpawnPoolUtil::kParticle, particle->transform());
}

Routine ParticleUtil::ProcessEveryEmitDuration(Effect particle, float totalDuration, SpawnAction action) {
    return RepeatEffects(particle, totalDuration, {}, SpawnOne(std::move(action)));
}

Routine ParticleUtil::ProcessEveryEmitDuration(Effect particle, Handler<bool()> conditionFunc,
                                               SpawnAction action) {
    return RepeatEffects(particle, 0.0f, std::move(conditionFunc), SpawnOne(std::move(action)));
}

Routine ParticleUtil::ProcessEveryEmitDuration(Effect particle, float totalDuration,
                                               std::vector<Ref<Transform>> targets,
                                               TargetSpawnAction action) {
    return RepeatEffects(particle, totalDuration, {}, SpawnOnEach(std::move(targets), std::move(action)));
}

Routine ParticleUtil::ProcessEveryEmitDuration(Effect particle, const ActiveTimer& durationTimer,
                                               std::vector<Ref<Transform>> targets,
                                               TargetSpawnAction action) {
    return RepeatEffects(particle, 0.0f, {&durationTimer, &ActiveTimer::Active},
                         SpawnOnEach(std::move(targets), std::move(action)));
}

} // namespace halvek
