#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "foundation/util/debug.h"

namespace halvek {

/// The one process-long component of class T: found in the scene or made on first request, and kept across
/// scenes. Override `OnAwake` and `OnQuit`. A class that overrides `OnCreate` instead becomes live only at
/// the first `Instance` request, and one that overrides `OnDestroy` never counts as having quit.
template <class T>
class MonoSingleton : public Component {
public:
    /// Empty once the live instance has been destroyed.
    static Ref<T> Instance() {
        if (singleInstance) return singleInstance;
        if (onQuit) {
            Debug::LogFormat("MonoSingleton<{0}> - can't not created on application quit",
                             TypeName(typeid(T)));
            return {};
        }
        singleInstance = Scene::FindComponent<T>();
        if (!singleInstance) {
            singleInstance = Object::Create("halvek::" + TypeName(typeid(T)))->template AddComponent<T>();
        }
        static_cast<MonoSingleton&>(*singleInstance).BecomeLive();
        return singleInstance;
    }

    /// Never finds or makes one.
    static bool IsInstantiated() { return static_cast<bool>(singleInstance); }

protected:
    /// Once, on the instance that has become live.
    virtual void OnAwake() {}
    /// On the live instance, when it is destroyed.
    virtual void OnQuit() {}

private:
    void OnCreate() override { BecomeLive(); }

    void OnDestroy() override {
        if (singleInstance != static_cast<T*>(this)) return;
        onQuit = true;
        OnQuit();
        singleInstance = nullptr;
    }

    void BecomeLive() {
        if (std::exchange(m_isAwake, true)) return;
        T* self = static_cast<T*>(this);
        if (singleInstance && singleInstance != self) return object().Destroy();

        singleInstance = self;
        object().KeepAcrossScenes();
        Loop::Add(Loop::Stage::Reset, AllowAgain);
        OnAwake();
    }

    /// A reset of the loop stands for a new process.
    static void AllowAgain() { onQuit = false; }

    static inline constinit Ref<T> singleInstance;
    static inline bool onQuit = false;
    bool m_isAwake = false;
};

} // namespace halvek
