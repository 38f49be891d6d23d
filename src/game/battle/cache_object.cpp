/*
 * Hands a template and its cache count to a spawn pool, then spawns by the template's name.
 * `CreateSpawnPool` has to find a pool before `GetInstance` gives anything but null.
 */
#include "game/battle/cache_object.h"

#include "framework/fx/spawn_pool_util.h"

namespace halvek {

void CacheObject::Describe(Fields<CacheObject>& fields) {
    HALVEK_FIELDS(fields, m_prefab, m_iCacheCount);
}

void CacheObject::CreateSpawnPool(std::string_view argPoolName) {
    if (!m_prefab) return;
    if (!m_pool) m_pool = SpawnPool::Find(argPoolName);
    m_szObjectName = m_prefab->name();
    if (m_pool) SpawnPoolUtil::CreatePrefabPool(*m_pool, *m_prefab, m_iCacheCount);
}

Ref<Object> CacheObject::GetInstance() const {
    return m_pool ? m_pool->Spawn(m_szObjectName) : nullptr;
}

} // namespace halvek
