#pragma once

#include "game/battle/collision_world.h"

namespace halvek {

/// An owner's handle on its box. Owners hold it by `shared_ptr`, and drop it when they leave the battle.
class CollisionInstance {
public:
    /// Enters the box in `world`.
    CollisionInstance(CollisionLayer layer, CollisionWorld& world, const CollisionInfo& info);
    CollisionInstance(const CollisionInstance&) = delete;

    CollisionLayer Layer() const { return _layer; }
    CollisionWorld::Entity& Entity() const { return _entity; }

    void SetEnable(bool enable) { _entity.SetEnable(enable); }
    bool IsEnable() const { return _entity.Enabled(); }

    CollisionBounds Bounds() const { return _entity.Info.Bounds; }
    Vector2 Position() const { return {_entity.Info.X, _entity.Info.Y}; }
    Vector2 Size() const { return {_entity.Info.Width, _entity.Info.Height}; }

private:
    CollisionLayer _layer;
    /// Held in the handle itself, which moving bullets reach every step, to spare them a second fetch from
    /// memory. The handle is shared, so a const one still moves its box.
    mutable CollisionWorld::Entity _entity;
};

namespace CollisionInstanceExtensions {

inline bool IsInitAndEnable(const std::shared_ptr<CollisionInstance>& source) {
    return source && source->IsEnable();
}

} // namespace CollisionInstanceExtensions

/// The battle's collision worlds, one for each layer. Whatever is given an empty handle, or is called while
/// there are no worlds, does nothing.
///
/// A query gives at most `maxCount` results (`kAll`: as many as fit), layer by layer. They lie in one shared
/// cache until the next query: walk a `HeldResults` when the walk hits anything.
class CollisionManager {
public:
    using Instance = std::shared_ptr<CollisionInstance>;
    using Results = std::span<const CollisionInfo>;
    using Layers = std::span<const CollisionLayer>;
    using Condition = CollisionCondition;

    static constexpr int MaxCacheCount = 1024;
    static constexpr int kAll = -1;

    static void Init(Vector2 posMin, Vector2 posMax, float segmentScale, int segmentShift);
    static void Init(float x0, float y0, float x1, float y1, float segmentScale, int segmentShift);
    static void Destroy();
    static Ref<CollisionWorld> GetWorld(CollisionLayer layer);

    static Instance CreateInstance(CollisionLayer layer, Ref<Object> go, float x, float y, float width,
                                   float height, Ref<Targetable> targetable);
    static void DeleteInstance(const Instance& inst);
    static void SetPosition(const Instance& inst, float x, float y);
    static void SetPosition(const Instance& inst, const Vector3& pos) { SetPosition(inst, pos.x, pos.z); }
    static void SetSize(const Instance& inst, float width, float height);

    static Results QueryByBox(Layers layers, const CollisionBounds& bounds, int maxCount,
                              const Condition& condition = {});
    static Results QueryByBox(Layers layers, float x0, float y0, float x1, float y1, int maxCount,
                              const Condition& condition = {});
    static Results QueryByCircle(Layers layers, float cx, float cy, float radius, int maxCount,
                                 const Condition& condition = {});

    static Results QueryByBox(CollisionLayer layer, const CollisionBounds& bounds, int maxCount,
                              const Condition& condition = {}) {
        return QueryByBox(Layers(&layer, 1), bounds, maxCount, condition);
    }
    static Results QueryByBox(CollisionLayer layer, float x0, float y0, float x1, float y1, int maxCount,
                              const Condition& condition = {}) {
        return QueryByBox(Layers(&layer, 1), x0, y0, x1, y1, maxCount, condition);
    }
    static Results QueryByBox(CollisionLayer layer, const Rect& box, int maxCount,
                              const Condition& condition = {}) {
        return QueryByBox(layer, box.xMin(), box.yMin(), box.xMax(), box.yMax(), maxCount, condition);
    }
    static Results QueryByCircle(CollisionLayer layer, float cx, float cy, float radius, int maxCount,
                                 const Condition& condition = {}) {
        return QueryByCircle(Layers(&layer, 1), cx, cy, radius, maxCount, condition);
    }

    /// Hand `visit` what the query of the same shape would list, in the same order and within the same
    /// budget, without copying it, until it answers false. Only what `accept` wants counts against the
    /// budget. `visit` must not query the worlds itself.
    template <class Accept, class Visit>
    static void ForEachInBox(Layers layers, float x0, float y0, float x1, float y1, int maxCount,
                             Accept accept, Visit visit);
    template <class Accept, class Visit>
    static void ForEachInCircle(Layers layers, float cx, float cy, float radius, int maxCount, Accept accept,
                                Visit visit);

    /// Tells the object, if it is spawned from the pool of battle objects and listens.
    static void OnHitBoundary(Ref<Object> go, CollisionBoundaryDirection direction);

    /// How many results a query of `maxCount` gives at most. Read as unsigned, any negative count is more
    /// than fits.
    static std::size_t Budget(int maxCount) {
        return std::min<std::size_t>(static_cast<unsigned>(maxCount), MaxCacheCount);
    }

private:
    /// Gives `walk` each layer's world in turn, and a visitor that keeps to the budget.
    template <class Walk, class Accept, class Visit>
    static void ForEachInLayers(Layers layers, int maxCount, Walk walk, Accept accept, Visit visit);
    /// Copies what `ForEachInLayers` finds into the shared cache.
    template <class Walk>
    static Results Collect(Layers layers, int maxCount, const Condition& condition, Walk walk);
};

/// A query's results, kept safe from the queries that a hit can set off. Its storage is reused, so it
/// allocates nothing once the battle has warmed up.
///
///     for (const CollisionInfo& found : HeldResults(CollisionManager::QueryByBox(...)))
class HeldResults {
public:
    /// Inline, as each bullet's hit test most often finds nothing to hold.
    explicit HeldResults(CollisionManager::Results results) {
        if (!results.empty()) Hold(results);
    }
    HeldResults(const HeldResults&) = delete;
    ~HeldResults() {
        if (!_results.empty()) Release();
    }

    auto begin() const { return _results.begin(); }
    auto end() const { return _results.end(); }

private:
    void Hold(CollisionManager::Results results);
    void Release();

    std::vector<CollisionInfo> _results;
};

/// The shared query filters. Each first asks that the object exist and be active.
namespace CollisionPredicate {

inline bool IsPresent(const CollisionInfo& info) {
    return info.Go && info.Go->activeSelf();
}
/// Inline, as the aim asks it of everything in its reach.
inline bool TargetablePredicate(const CollisionInfo& info) {
    return IsPresent(info) && info.Targetable;
}
bool CharacterPredicate(const CollisionInfo& info);
bool MonsterPredicate(const CollisionInfo& info);
bool MonsterWithSkillImmuneCheckPredicate(const CollisionInfo& info);
bool TargetableWithSkillImmuneCheckPredicate(const CollisionInfo& info);

} // namespace CollisionPredicate

template <class Walk, class Accept, class Visit>
void CollisionManager::ForEachInLayers(Layers layers, int maxCount, Walk walk, Accept accept, Visit visit) {
    std::size_t room = Budget(maxCount);
    bool goOn = true;
    for (const CollisionLayer layer : layers) {
        if (room == 0 || !goOn) return;
        const Ref<CollisionWorld> world = GetWorld(layer);
        if (!world) continue;
        walk(*world, [&](const CollisionInfo& info) {
            if (!accept(info)) return true;
            goOn = visit(info);
            return --room > 0 && goOn;
        });
    }
}

template <class Accept, class Visit>
void CollisionManager::ForEachInBox(Layers layers, float x0, float y0, float x1, float y1, int maxCount,
                                    Accept accept, Visit visit) {
    const auto walk = [&](CollisionWorld& world, auto each) {
        world.ForEachOverlapping(world.GetSegmentBound(x0, y0, x1, y1), each);
    };
    ForEachInLayers(layers, maxCount, walk, accept, visit);
}

template <class Accept, class Visit>
void CollisionManager::ForEachInCircle(Layers layers, float cx, float cy, float radius, int maxCount,
                                       Accept accept, Visit visit) {
    const auto walk = [&](CollisionWorld& world, auto each) {
        world.ForEachOverlappingCircle(cx, cy, radius, each);
    };
    ForEachInLayers(layers, maxCount, walk, accept, visit);
}

} // namespace halvek
