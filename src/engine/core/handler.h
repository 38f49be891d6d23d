#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace halvek {

template <class Signature>
class Handler;

/// A callback with an identity. Handlers are equal when they bind the same method of the same owner, or the
/// same free function, so one built afresh finds the one added before; a lambda is equal only to its copies.
/// Calling an empty handler, or one whose `Tracked` owner is destroyed, does nothing and gives the default.
///
///     onGold.Add({this, &GoldLabel::OnGold});
///     onGold.Add({this, [this](long) { Refresh(); }});
template <class R, class... Args>
class Handler<R(Args...)> {
    template <class F>
    static constexpr bool kIsClosure =
        std::is_class_v<F> && !std::is_same_v<F, Handler> && std::is_invocable_r_v<R, F&, Args...>;

public:
    constexpr Handler() = default;
    constexpr Handler(std::nullptr_t) {}

    /// The exact signatures come first, so that an overloaded name picks the one that fits.
    Handler(R (*function)(Args...)) { BindFunction(function); }

    template <class Owner, class Class>
    Handler(Owner* owner, R (Class::*method)(Args...)) {
        BindMethod<Class>(owner, method);
    }

    template <class F>
    requires(std::is_function_v<F>&& std::is_invocable_r_v<R, F*, Args...>) Handler(F* function) {
        BindFunction(function);
    }

    template <class Owner, class Class, class F>
    requires(std::is_function_v<F>&& std::is_invocable_r_v<R, F Class::*, Owner*, Args...>)
        Handler(Owner* owner, F Class::*method) {
        BindMethod<Class>(owner, method);
    }

    template <class Owner, class Target>
    Handler(const Ref<Owner>& owner, Target target) : Handler(&*owner, std::move(target)) {}

    template <class F>
    requires kIsClosure<F> Handler(F closure) : _closure(std::make_shared<F>(std::move(closure))) {
        _target = _closure.get();
        _call = [](const Handler& self, Args... args) -> R {
            // The closure may drop the last other copy of itself while it runs.
            const std::shared_ptr<void> keep = self._closure;
            return static_cast<R>((*static_cast<F*>(keep.get()))(std::forward<Args>(args)...));
        };
    }

    /// A lambda that falls silent when `owner` is destroyed.
    template <class F>
    requires kIsClosure<F> Handler(const Tracked* owner, F closure) : Handler(std::move(closure)) {
        _owner = owner->lifetime();
    }

    R operator()(Args... args) const {
        if (!IsAlive()) return R();
        return _call(*this, std::forward<Args>(args)...);
    }

    explicit operator bool() const { return _call != nullptr; }

    /// Whether a call would reach anything.
    bool IsAlive() const { return _call && (!_owner.IsSet() || _owner.IsAlive()); }

    /// The addresses of what is bound, for logs.
    const void* target() const { return _target; }
    const void* method() const { return reinterpret_cast<const void*>(_code[0]); }

    friend bool operator==(const Handler& a, const Handler& b) {
        return a._target == b._target && a._owner == b._owner && a._code == b._code;
    }

private:
    template <class Pointer>
    void StoreCode(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof _code);
        std::memcpy(_code.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer LoadCode() const {
        Pointer pointer;
        std::memcpy(&pointer, _code.data(), sizeof pointer);
        return pointer;
    }

    template <class F>
    void BindFunction(F* function) {
        if (!function) return;
        StoreCode(function);
        _call = [](const Handler& self, Args... args) -> R {
            return static_cast<R>(self.LoadCode<F*>()(std::forward<Args>(args)...));
        };
    }

    template <class Class, class Owner, class Method>
    void BindMethod(Owner* owner, Method method) {
        _target = const_cast<Class*>(static_cast<const Class*>(owner));
        if constexpr (std::is_base_of_v<Tracked, Owner>) {
            _owner = static_cast<const Tracked*>(owner)->lifetime();
        } else if constexpr (std::is_polymorphic_v<Owner>) {
            if (auto* tracked = dynamic_cast<const Tracked*>(owner)) _owner = tracked->lifetime();
        }
        StoreCode(method);
        _call = [](const Handler& self, Args... args) -> R {
            auto* target = static_cast<Class*>(self._target);
            return static_cast<R>((target->*self.LoadCode<Method>())(std::forward<Args>(args)...));
        };
    }

    R (*_call)(const Handler&, Args...) = nullptr;
    void* _target = nullptr;
    Lifetime _owner;
    std::array<std::size_t, 2> _code{};
    std::shared_ptr<void> _closure;
};

} // namespace halvek
