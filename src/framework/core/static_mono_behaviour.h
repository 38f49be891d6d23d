#pragma once

#include "engine/core/type_name.h"
#include "foundation/util/debug.h"
#include "framework/core/cached_mono_behaviour.h"

namespace halvek {

/// The scene's one component of class T, reachable from anywhere while it lives and never made on demand.
/// A second one runs on, unreachable. Overrides of `OnCreate` and `OnDestroy` must call the base.
template <class T>
class StaticMonoBehaviour : public CachedMonoBehaviour {
public:
    static Ref<T> instance() { return currentInstance; }

    /// Empty unless the instance is a U.
    template <class U>
    static Ref<U> GetInstance() {
        return currentInstance.template As<U>();
    }

protected:
    void OnCreate() override {
        if (currentInstance) {
            Debug::LogErrorFormat("StaticMonoBehaviour<{0}> is already exist!!", TypeName(typeid(T)));
            return;
        }
        currentInstance = static_cast<T*>(this);
    }

    void OnDestroy() override {
        if (currentInstance == static_cast<T*>(this)) currentInstance = nullptr;
    }

private:
    static inline constinit Ref<T> currentInstance;
};

} // namespace halvek
