#pragma once

#include <algorithm>

#include "engine/scene/instantiate.h"
#include "framework/core/registered_mono_behaviour.h"

namespace halvek {

/// A pool of clones of one template, whose root carries a T derived from `PoolMonoBehaviour<T>`. The clones
/// find their way back by the pool's name, so it must be registered. The battle uses `SpawnPool` instead.
template <class T>
class GameObjectPool : public RegisteredMonoBehaviour {
public:
    static void Describe(Fields<GameObjectPool>& fields) {
        fields.template Base<RegisteredMonoBehaviour>();
        HALVEK_FIELDS(fields, m_szPoolName, m_bCreateAtRoot, m_prefabObject, m_iPoolSize);
    }

    std::string BehaviourKey() const override { return m_szPoolName; }

    int activeCount() const { return static_cast<int>(m_lstActives.size()); }
    int inactiveCount() const { return static_cast<int>(m_stackInactives.size()); }

    /// Sets the template and makes the advance stock.
    virtual void Initialize(Ref<T> prefab) {
        m_prefabObject = prefab;
        isRegistered = true;
        while (prefab && inactiveCount() < m_iPoolSize) Stack(CreateInstance(), nullptr);
    }

    /// Hands out the clone returned last, or a new one. Empty without a template.
    Ref<T> PopInstance() {
        Ref<T> instance;
        while (!instance && !m_stackInactives.empty()) {
            instance = m_stackInactives.back();
            m_stackInactives.pop_back();
        }
        if (!instance) instance = CreateInstance();
        if (instance) {
            m_lstActives.push_back(instance);
            instance->object().SetActive(true);
        }
        return instance;
    }

    /// Ignores whatever is not handed out from this pool.
    void PushInstance(Ref<T> instance) {
        if (instance && std::erase(m_lstActives, instance) > 0) Stack(instance, m_prefabObject);
    }

    void PushAllInstances() {
        for (const Ref<T>& instance : std::exchange(m_lstActives, {})) {
            if (instance) Stack(instance, m_prefabObject);
        }
    }

    /// Forgets a clone without touching it.
    void RemoveInstance(Ref<T> instance) {
        if (instance && std::erase(m_lstActives, instance) == 0) std::erase(m_stackInactives, instance);
    }

protected:
    GameObjectPool() = default;

    void OnStart() override { Initialize(m_prefabObject); }

private:
    Ref<T> CreateInstance() {
        if (!m_prefabObject) return {};
        const Ref<T> instance = Instantiate(*m_prefabObject, m_bCreateAtRoot ? nullptr : &object());
        instance->InitInstance(BehaviourKey());
        return instance;
    }

    void Stack(const Ref<T>& instance, const Ref<T>& prefab) {
        m_stackInactives.push_back(instance);
        instance->RestoreInstance(prefab);
    }

    std::string m_szPoolName = "edit pool name";
    bool m_bCreateAtRoot = false;
    Ref<T> m_prefabObject;
    int m_iPoolSize = 20;
    std::vector<Ref<T>> m_stackInactives;
    std::vector<Ref<T>> m_lstActives;
};

} // namespace halvek
