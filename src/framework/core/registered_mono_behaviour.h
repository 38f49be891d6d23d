#pragma once

#include "framework/core/cached_mono_behaviour.h"

namespace halvek {

/// A component that can be looked up by a text key while it lives. The first to take a key keeps it.
/// Overrides of `OnCreate` and `OnDestroy` must call the base.
class RegisteredMonoBehaviour : public CachedMonoBehaviour {
public:
    static void Describe(Fields<RegisteredMonoBehaviour>& fields);

    /// Empty when the key is unknown or belongs to a component that is no U.
    template <class U>
    static Ref<U> GetCachedBehaviour(const std::string& szKey) {
        return FindCachedBehaviour(szKey).As<U>();
    }
    static void ClearAllCachedBehaviour();

    virtual std::string BehaviourKey() const = 0;

    /// Whether to take part in the registry; it is read at creation.
    bool isRegistered = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    static Ref<RegisteredMonoBehaviour> FindCachedBehaviour(const std::string& szKey);
};

} // namespace halvek
