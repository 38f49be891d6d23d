#pragma once

#include "framework/core/cached_mono_behaviour.h"

namespace halvek {

/// Clones one list of templates under its object when it is created, and another when it starts.
class GameObjectInstantiater : public CachedMonoBehaviour {
public:
    static void Describe(Fields<GameObjectInstantiater>& fields);

private:
    void OnCreate() override { InstantiateAll(m_objAwakes); }
    void OnStart() override { InstantiateAll(m_objStarts); }
    void InstantiateAll(const std::vector<Ref<Object>>& prefabs);

    std::vector<Ref<Object>> m_objAwakes;
    std::vector<Ref<Object>> m_objStarts;
};

} // namespace halvek
