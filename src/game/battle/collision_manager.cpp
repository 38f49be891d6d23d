/*
 * Keeps one collision world per layer and answers box and circle queries across them. `Init` has
 * to run before `CreateInstance`, which gives an empty handle while there is no world. Queries
 * differ only in the walk they hand to `Collect`, which copies what is found into one static
 * array. `HeldResults` copies that array into a list of its own, taken from a shared stock of
 * spare ones.
 */
#include "game/battle/collision_manager.h"

#include "framework/fx/spawn_pool_util.h"

namespace halvek {
namespace {

constinit std::array<std::unique_ptr<CollisionWorld>, static_cast<int>(CollisionLayer::Max)> _worlds;
constinit std::array<CollisionInfo, CollisionManager::MaxCacheCount> _resultCache;
constinit std::vector<std::vector<CollisionInfo>> _spareResultLists;

// Null for an empty handle and for a box that has left its world, so callers cover both with one
// test.
CollisionWorld* WorldOf(const CollisionManager::Instance& inst) {
    return inst ? inst->Entity().world().Get() : nullptr;
}

} // namespace

CollisionInstance::CollisionInstance(CollisionLayer layer, CollisionWorld& world, const CollisionInfo& info)
    : _layer(layer), _entity(info) {
    // The world lists the entity by its address, so the handle must stay where it was built. That
    // is why it cannot be copied and is made in place by `make_shared`.
    world.Create(_entity);
}

void CollisionManager::Init(Vector2 posMin, Vector2 posMax, float segmentScale, int segmentShift) {
    Init(posMin.x, posMin.y, posMax.x, posMax.y, segmentScale, segmentShift);
}

void CollisionManager::Init(float x0, float y0, float x1, float y1, float segmentScale, int segmentShift) {
    for (auto& world : _worlds)
        world = std::make_unique<CollisionWorld>(x0, y0, x1, y1, segmentScale, segmentShift);
}

void CollisionManager::Destroy() {
    _worlds = {};
}

// Null before `Init` and after `Destroy`. `at` throws `std::out_of_range` for `Max`, which has no
// world.
Ref<CollisionWorld> CollisionManager::GetWorld(CollisionLayer layer) {
    return _worlds.at(static_cast<int>(layer)).get();
}

CollisionManager::Instance CollisionManager::CreateInstance(CollisionLayer layer, Ref<Object> go, float x,
                                                            float y, float width, float height,
                                                            Ref<Targetable> targetable) {
    const Ref<CollisionWorld> world = GetWorld(layer);
    if (!world) return nullptr;
    auto instance = std::make_shared<CollisionInstance>(layer, *world,
                                                        CollisionInfo{go, targetable, x, y, width, height});
    // Added once the box is in its world. Entering raises no event, so a box created outside the
    // field reports it only when it is next moved.
    instance->Entity().OnHitBoundaryEvent.Add(&OnHitBoundary);
    return instance;
}

void CollisionManager::DeleteInstance(const Instance& inst) {
    if (CollisionWorld* world = WorldOf(inst)) world->Destroy(inst->Entity());
}

void CollisionManager::SetPosition(const Instance& inst, float x, float y) {
    if (CollisionWorld* world = WorldOf(inst)) world->SetPosition(inst->Entity(), x, y);
}

void CollisionManager::SetSize(const Instance& inst, float width, float height) {
    if (!WorldOf(inst)) return;
    CollisionInfo& info = inst->Entity().Info;
    info.Width = width;
    info.Height = height;
    // Setting the same position again recomputes the cells for the new size. A box that grows past
    // an edge therefore raises the boundary event too.
    SetPosition(inst, info.X, info.Y);
}

// The index cannot pass the end of the cache, because the budget is capped at the cache's size:
// `kAll` becomes 1024, and so does a count of 5000. An empty condition accepts everything.
template <class Walk>
CollisionManager::Results CollisionManager::Collect(Layers layers, int maxCount, const Condition& condition,
                                                    Walk walk) {
    std::size_t resultCount = 0;
    const auto wanted = [&](const CollisionInfo& info) { return !condition || condition(info); };
    ForEachInLayers(layers, maxCount, walk, wanted, [&](const CollisionInfo& info) {
        _resultCache[resultCount++] = info;
        return true;
    });
    return Results(_resultCache.data(), resultCount);
}

// One set of bounds serves every layer, because `Init` gives all worlds the same corners, scale
// and shift.
CollisionManager::Results CollisionManager::QueryByBox(Layers layers, const CollisionBounds& bounds,
                                                       int maxCount, const Condition& condition) {
    return Collect(layers, maxCount, condition,
                   [&](CollisionWorld& world, auto each) { world.ForEachOverlapping(bounds, each); });
}

CollisionManager::Results CollisionManager::QueryByBox(Layers layers, float x0, float y0, float x1, float y1,
                                                       int maxCount, const Condition& condition) {
    return Collect(layers, maxCount, condition, [&](CollisionWorld& world, auto each) {
        world.ForEachOverlapping(world.GetSegmentBound(x0, y0, x1, y1), each);
    });
}

CollisionManager::Results CollisionManager::QueryByCircle(Layers layers, float cx, float cy, float radius,
                                                          int maxCount, const Condition& condition) {
    return Collect(layers, maxCount, condition, [&](CollisionWorld& world, auto each) {
        world.ForEachOverlappingCircle(cx, cy, radius, each);
    });
}

void CollisionManager::OnHitBoundary(Ref<Object> go, CollisionBoundaryDirection direction) {
    const Ref<SpawnPool> pool = SpawnPool::Find(SpawnPoolUtil::kInGameObject);
    if (!go || !pool || !pool->IsSpawned(*go)) return;
    if (const auto listener = go->GetComponent<ICollistionObject>()) listener->OnHitBoundary(direction);
}

// Reached only with results to hold. A spare list brings its storage along, and nested walks each
// take a list of their own.
void HeldResults::Hold(CollisionManager::Results results) {
    if (!_spareResultLists.empty()) {
        _results = std::move(_spareResultLists.back());
        _spareResultLists.pop_back();
    }
    _results.assign(results.begin(), results.end());
}

// The list goes back with its old entries still in it; the next `Hold` that takes it replaces
// them.
void HeldResults::Release() {
    _spareResultLists.push_back(std::move(_results));
}

} // namespace halvek
