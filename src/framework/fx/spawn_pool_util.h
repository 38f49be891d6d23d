#pragma once

#include "engine/pools/spawn_pool.h"

/// Fills the scene's spawn pools and returns objects to them, by the pool's name.
namespace halvek::SpawnPoolUtil {

inline constexpr std::string_view kInGameObject = "InGameObject";
inline constexpr std::string_view kInGamePrefab = "InGamePrefab";
inline constexpr std::string_view kParticle = "Particle";

/// Throws when the scene lacks the pool; `SpawnPool::Find` does not.
SpawnPool& GetPool(std::string_view poolName);

/// Each leaves the pool as it is when it has a template of that name already, or the template is missing.
void CreatePrefabPool(SpawnPool& pool, Object& prefab, int count);
void CreatePrefabPool(std::string_view poolName, Object& prefab, int count);
void CreatePrefabPool(std::string_view poolName, const std::string& resourceName, int count);
void CreatePrefabPoolInFolder(std::string_view poolName, std::string_view resourceFolderName, int count);

/// Despawns a clone and hangs it back under the pool.
void Despawn(SpawnPool& pool, Transform& tf);
void Despawn(std::string_view poolName, Transform& tf);

/// The T of every spawned clone that has one and is not hidden, oldest first.
template <class T>
std::vector<Ref<T>> GetActiveObjects(std::string_view poolName) {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& instance : GetPool(poolName).Spawned()) {
        const Ref<T> component = instance->GetComponent<T>();
        if (component && instance->activeSelf()) found.push_back(component);
    }
    return found;
}

} // namespace halvek::SpawnPoolUtil
