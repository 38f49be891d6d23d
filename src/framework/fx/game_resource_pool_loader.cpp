/*
 * Works in two phases. Adding entries flattens their trees into one total per pool and resource;
 * loading then walks those totals and creates the prefab pools. Add everything before loading,
 * since a template already pooled is skipped and later additions would not enlarge it.
 */
#include "framework/fx/game_resource_pool_loader.h"

#include "foundation/util/debug.h"
#include "framework/fx/spawn_pool_util.h"

namespace halvek {
namespace {

constexpr int kDeepestResourceEntry = 100;

} // namespace

void GameResourcePoolLoader::AddResourceEntries(const std::vector<GameResourceEntry>& entries) {
    for (const GameResourceEntry& entry : entries) AddResourceEntry(entry);
}

// Counts multiply down the tree: an entry of 3 with a child of 2 adds 3 of its own resource and 6
// of the child's.
void GameResourcePoolLoader::AddResourceRecursive(const GameResourceEntry& entry, int parentCount,
                                                  int loopDepth) {
    if (loopDepth > kDeepestResourceEntry) {
        Debug::LogErrorFormat("GameResourcePoolLoader.AddResourceRecursive 무한 루프 예외 발생, {0}",
                              entry.ResourceName);
        return;
    }
    const int count = entry.Count * parentCount;
    auto& resources = _poolContainer[entry.PoolName];
    // A repeated resource keeps its first template and only its count grows; a new one starts from
    // 0.
    resources.try_emplace(entry.ResourceName, ResourcePool{entry.Prefab}).first->second.Count += count;

    for (const GameResourceEntry& child : entry.GetChildEntries())
        AddResourceRecursive(child, count, loopDepth + 1);
}

void GameResourcePoolLoader::LoadResourcePool() const {
    for (const auto& [poolName, resources] : _poolContainer) {
        SpawnPool& pool = SpawnPoolUtil::GetPool(poolName);
        for (const auto& [resourceName, resource] : resources) {
            // The pool is asked by the template's own name, which may differ from the resource
            // name used as key here.
            if (!resource.Prefab) {
                Debug::LogErrorFormat("GameResourcePoolLoader.LoadResourcePool 존재하지 않는 리소스, {0}",
                                      resourceName);
            } else if (!pool.HasPrefab(resource.Prefab->name())) {
                SpawnPoolUtil::CreatePrefabPool(pool, *resource.Prefab, resource.Count);
            }
        }
    }
}

} // namespace halvek
