#pragma once

#include <vector>

#include "framework/core/mono_singleton.h"

namespace halvek {

class ISingletonManager {
public:
    virtual void OnLogOut() = 0;

protected:
    ~ISingletonManager() = default;
};

/// A singleton that can be told that the player has logged out.
template <class T>
class MonoManager : public MonoSingleton<T>, public ISingletonManager {
public:
    /// Reaches the live manager of this class only.
    static void LogOut() {
        for (const Ref<ISingletonManager>& manager : CopyOf(s_managers)) {
            if (manager) manager->OnLogOut();
        }
    }

protected:
    void OnAwake() override { s_managers.push_back(this); }
    void OnQuit() override { std::erase(s_managers, Ref<ISingletonManager>(this)); }

private:
    static inline constinit std::vector<Ref<ISingletonManager>> s_managers;
};

} // namespace halvek
