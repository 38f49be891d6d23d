/*
 * Fills a scene's spawn pools with templates and takes spawned clones back into them. The
 * overloads that take a pool's name find it through GetPool, whose exception they let through, and
 * then work on the pool itself.
 */
#include "framework/fx/spawn_pool_util.h"

#include <stdexcept>

#include "engine/resources/templates.h"
#include "foundation/util/debug.h"

namespace halvek::SpawnPoolUtil {

SpawnPool& GetPool(std::string_view poolName) {
    const Ref<SpawnPool> pool = SpawnPool::Find(poolName);
    if (!pool) throw std::runtime_error("the scene has no spawn pool \"" + std::string(poolName) + "\"");
    return *pool;
}

void CreatePrefabPool(SpawnPool& pool, Object& prefab, int count) {
    if (!pool.CreatePrefabPool(prefab, count)) {
        Debug::LogErrorFormat("이미 풀에 존재하는 프리팹입니다 {0}", prefab.name());
    }
}

void CreatePrefabPool(std::string_view poolName, Object& prefab, int count) {
    CreatePrefabPool(GetPool(poolName), prefab, count);
}

void CreatePrefabPool(std::string_view poolName, const std::string& resourceName, int count) {
    // The pool is looked up only after the template has loaded, so a failed load is logged, and
    // nothing is thrown, even when the scene lacks the pool.
    if (const Ref<Object> prefab = Templates::Load(resourceName)) {
        CreatePrefabPool(poolName, *prefab, count);
    } else {
        Debug::LogErrorFormat("리소스 로드에 실패했습니다. {0}", resourceName);
    }
}

void CreatePrefabPoolInFolder(std::string_view poolName, std::string_view resourceFolderName, int count) {
    SpawnPool& pool = GetPool(poolName);
    for (const std::string& path : Templates::List(resourceFolderName)) {
        // Asks the pool directly, so a template already there is passed over without the error
        // that the overloads above log.
        if (const Ref<Object> prefab = Templates::Load(path)) pool.CreatePrefabPool(*prefab, count);
    }
}

void Despawn(SpawnPool& pool, Transform& tf) {
    Object& instance = tf.object();
    // Only a clone that the pool has accepted is moved, and one that already hangs there is not
    // parented again.
    if (pool.Despawn(instance) && instance.parent() != &pool.object()) instance.SetParent(pool.object());
}

void Despawn(std::string_view poolName, Transform& tf) {
    Despawn(GetPool(poolName), tf);
}

} // namespace halvek::SpawnPoolUtil
