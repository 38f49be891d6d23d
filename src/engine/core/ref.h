#pragma once

#include <cstddef>
#include <type_traits>
#include <typeinfo>

#include "engine/core/lifetime.h"

namespace halvek {

[[noreturn]] void ThrowEmptyRef();

/// The one way to hold an object or a component: a weak handle that reads as empty once its target is
/// destroyed, and throws when dereferenced empty. T may be incomplete, or an interface that a component
/// implements.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* target) : _target(target), _lifetime(LifetimeOf(target)) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
        : _target(other.Get()), _lifetime(other.lifetime()) {}

    /// The target, or null. Good until the end of the frame: never store it.
    T* Get() const { return _lifetime.IsAlive() ? _target : nullptr; }

    T* operator->() const {
        if (!_lifetime.IsAlive()) ThrowEmptyRef();
        return _target;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return _lifetime.IsAlive(); }

    /// The same target as another kind, or empty when it is not of that kind.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Lifetime lifetime() const { return _lifetime; }

    /// Handles are equal when they reach the same target, or are both empty.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return *this ? _lifetime == other.lifetime() : !other;
    }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    static Lifetime LifetimeOf(U* target) {
        if (!target) return {};
        if constexpr (std::is_base_of_v<Tracked, U>) {
            return target->lifetime();
        } else {
            return dynamic_cast<const Tracked&>(*target).lifetime();
        }
    }

    T* _target = nullptr;
    Lifetime _lifetime;
};

template <class T>
Ref(T*) -> Ref<T>;

/// A copy to walk while the original may change.
template <class Container>
Container CopyOf(const Container& container) {
    return container;
}

} // namespace halvek
