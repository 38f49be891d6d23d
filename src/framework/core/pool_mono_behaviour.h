#pragma once

#include "foundation/util/debug.h"
#include "framework/core/game_object_pool.h"

namespace halvek {

/// The base of a component T whose object lives in a `GameObjectPool<T>`.
template <class T>
class PoolMonoBehaviour : public CachedMonoBehaviour {
public:
    const std::string& poolName() const { return m_szPoolName; }
    /// Whether a pool manages it, waiting or handed out.
    bool isInPool() const { return m_bInPool; }

    void BackToPool() {
        if (const auto pool = FindPool()) pool->PushInstance(static_cast<T*>(this));
    }

    /// For the pool, on a new clone.
    void InitInstance(std::string szPoolName) {
        object().SetActive(false);
        m_szPoolName = std::move(szPoolName);
        m_bInPool = true;
    }

    /// For the pool, on a clone that has come back.
    void RestoreInstance(Ref<T> prefab) {
        object().SetActive(false);
        m_bInPool = true;
        RestoreDefault(prefab);
    }

    /// Cuts the way back to the pool.
    void DelInstance() { m_szPoolName.clear(); }

protected:
    /// Resets the clone's state. The template is empty for a clone that has never been handed out.
    virtual void RestoreDefault(Ref<T> /*prefab*/) {}

    void OnAppQuit() override { m_bInPool = false; }

    void OnDestroy() override {
        const auto pool = FindPool();
        if (!m_bInPool || !pool) return;
        Debug::LogWarningFormat("{0} belongs to a pool: return it with PushInstance", object().name());
        pool->RemoveInstance(static_cast<T*>(this));
    }

private:
    Ref<GameObjectPool<T>> FindPool() const {
        return RegisteredMonoBehaviour::GetCachedBehaviour<GameObjectPool<T>>(m_szPoolName);
    }

    std::string m_szPoolName;
    bool m_bInPool = false;
};

} // namespace halvek
