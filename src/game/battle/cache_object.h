#pragma once

#include "engine/pools/spawn_pool.h"

namespace halvek {

/// A component's field that pairs a template with the pool it is spawned from.
class CacheObject {
public:
    static void Describe(Fields<CacheObject>& fields);

    void CreateSpawnPool(std::string_view argPoolName);
    /// Empty when there is no template or no such pool.
    Ref<Object> GetInstance() const;

    Ref<Object> m_prefab;
    int m_iCacheCount = 0;

private:
    Ref<SpawnPool> m_pool;
    std::string m_szObjectName;
};

} // namespace halvek
