#include "game/battle/collision_manager.h"

#include "framework/fx/spawn_pool_util.h"

namespace halvek {
namespace {

constinit std::array<std::unique_ptr<CollisionWorld>, static_cast<int>(CollisionLayer::Max)> _worlds;
constinit std::array<CollisionInfo, CollisionManager::MaxCacheCount> _resultCache;
constinit std::vector<std::vector<CollisionInfo>> _spareResultLists;

/// Gives `query` each layer's world and what is left of the budget.
template <class Query>
CollisionManager::Results QueryLayers(CollisionManager::Layers layers, int maxCount, Query query) {
    // Read as unsigned, any negative count is more than fits.
    const std::size_t budget = std::min<std::size_t>(static_cast<unsigned>(maxCount), _resultCache.size());
    const std::span<CollisionInfo> results(_resultCache.data(), budget);
    std::size_t resultCount = 0;
    for (const CollisionLayer layer : layers) {
        if (const auto& world = _worlds.at(static_cast<int>(layer)))
            resultCount += query(*world, results.subspan(resultCount));
    }
    return results.first(resultCount);
}

CollisionWorld* WorldOf(const CollisionManager::Instance& inst) {
    return inst ? inst->Entity().world().Get() : nullptr;
}

} // namespace

CollisionInstance::CollisionInstance(CollisionLayer layer, CollisionWorld& world, const CollisionInfo& info)
    : _layer(layer), _entity(info) {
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
    SetPosition(inst, info.X, info.Y);
}

CollisionManager::Results CollisionManager::QueryByBox(Layers layers, const CollisionBounds& bounds,
                                                       int maxCount, const Condition& condition) {
    return QueryLayers(layers, maxCount, [&](CollisionWorld& world, std::span<CollisionInfo> room) {
        return world.QueryByBox(bounds, condition, room);
    });
}

CollisionManager::Results CollisionManager::QueryByBox(Layers layers, float x0, float y0, float x1, float y1,
                                                       int maxCount, const Condition& condition) {
    return QueryLayers(layers, maxCount, [&](CollisionWorld& world, std::span<CollisionInfo> room) {
        return world.QueryByBox(x0, y0, x1, y1, condition, room);
    });
}

CollisionManager::Results CollisionManager::QueryByCircle(Layers layers, float cx, float cy, float radius,
                                                          int maxCount, const Condition& condition) {
    return QueryLayers(layers, maxCount, [&](CollisionWorld& world, std::span<CollisionInfo> room) {
        return world.QueryByCircle(cx, cy, radius, condition, room);
    });
}

void CollisionManager::OnHitBoundary(Ref<Object> go, CollisionBoundaryDirection direction) {
    const Ref<SpawnPool> pool = SpawnPool::Find(SpawnPoolUtil::kInGameObject);
    if (!go || !pool || !pool->IsSpawned(*go)) return;
    if (const auto listener = go->GetComponent<ICollistionObject>()) listener->OnHitBoundary(direction);
}

HeldResults::HeldResults(CollisionManager::Results results) {
    if (results.empty()) return;
    if (!_spareResultLists.empty()) {
        _results = std::move(_spareResultLists.back());
        _spareResultLists.pop_back();
    }
    _results.assign(results.begin(), results.end());
}

HeldResults::~HeldResults() {
    if (!_results.empty()) _spareResultLists.push_back(std::move(_results));
}

} // namespace halvek
