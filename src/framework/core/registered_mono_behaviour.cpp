/*
 * Keeps one map from text key to component for the whole program. Components enter it at creation
 * and leave it at destruction, and lookups go through the same map. Both ends ask `BehaviourKey()`
 * afresh, so the key must stay the same in between.
 */
#include "framework/core/registered_mono_behaviour.h"

#include <unordered_map>

#include "foundation/util/debug.h"

namespace halvek {
namespace {

auto& CachedBehaviours() {
    static std::unordered_map<std::string, Ref<RegisteredMonoBehaviour>> s_dicCachedBehaviours;
    return s_dicCachedBehaviours;
}

} // namespace

void RegisteredMonoBehaviour::Describe(Fields<RegisteredMonoBehaviour>& fields) {
    HALVEK_FIELDS(fields, isRegistered);
}

Ref<RegisteredMonoBehaviour> RegisteredMonoBehaviour::FindCachedBehaviour(const std::string& szKey) {
    if (szKey.empty()) return {};
    const auto found = CachedBehaviours().find(szKey);
    return found == CachedBehaviours().end() ? nullptr : found->second;
}

void RegisteredMonoBehaviour::ClearAllCachedBehaviour() {
    CachedBehaviours().clear();
}

void RegisteredMonoBehaviour::OnCreate() {
    if (!isRegistered) return;
    const std::string key = BehaviourKey();
    if (key.empty() || FindCachedBehaviour(key)) {
        Debug::LogErrorFormat("BehaviourKey = '{0}' is not registered.", key);
        return;
    }
    // This also replaces an entry whose reference is empty, which the check above lets through.
    CachedBehaviours().insert_or_assign(key, this);
}

void RegisteredMonoBehaviour::OnDestroy() {
    // A component refused as a duplicate must not remove the entry of the one that holds the key.
    if (isRegistered && FindCachedBehaviour(BehaviourKey()) == this) CachedBehaviours().erase(BehaviourKey());
}

} // namespace halvek
