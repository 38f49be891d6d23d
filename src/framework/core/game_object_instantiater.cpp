/*
 * Both lists go through one loop that clones in list order and skips empty entries, so an unset
 * slot just yields no clone.
 */
#include "framework/core/game_object_instantiater.h"

#include "engine/scene/instantiate.h"

namespace halvek {

void GameObjectInstantiater::Describe(Fields<GameObjectInstantiater>& fields) {
    HALVEK_FIELDS(fields, m_objAwakes, m_objStarts);
}

void GameObjectInstantiater::InstantiateAll(const std::vector<Ref<Object>>& prefabs) {
    for (const Ref<Object>& prefab : prefabs) {
        if (prefab) Instantiate(*prefab, object());
    }
}

} // namespace halvek
