#pragma once

#include <initializer_list>
#include <string>
#include <typeinfo>

#include "foundation/events/handler_list.h"

/// Publish and subscribe. The owner of some state declares each of its events as a slot; whoever is
/// interested adds a handler when created, and deletes one built the same way when destroyed:
///
///     static inline EventEx::Type<int> onStageCleared;
///     onStageCleared.Add({this, &StageLabel::OnStageCleared});
namespace halvek::EventEx {

template <class... Args>
using On = Handler<void(Args...)>;

template <class TR = bool, class... Args>
using Check = Handler<TR(Args...)>;

template <class Signature>
bool isAlreadyAdded(std::span<const Handler<Signature>> arrayCallbacks,
                    const Handler<Signature>& newCallback) {
    return std::find(arrayCallbacks.begin(), arrayCallbacks.end(), newCallback) != arrayCallbacks.end();
}

/// An empty handler counts as present in any list that is not empty.
template <class Signature>
bool isAlreadyAdded(const HandlerList<Signature>& callbackList, const Handler<Signature>& newCallback) {
    return callbackList && (!newCallback || isAlreadyAdded(callbackList.elements(), newCallback));
}

/// Appends a handler, or returns false when it is there already.
template <class Signature>
bool Combine(HandlerList<Signature>& func, const typename HandlerList<Signature>::Element& newDelegate) {
    if (isAlreadyAdded(func, newDelegate)) return false;
    func = func.WithoutDestroyedOwners().With(HandlerList<Signature>(newDelegate));
    return true;
}

/// A list of several handlers is appended whole, whatever is there already.
template <class Signature>
bool Combine(HandlerList<Signature>& func, const HandlerList<Signature>& newDelegate) {
    const auto added = newDelegate.elements();
    if (added.size() <= 1) return Combine(func, added.empty() ? Handler<Signature>() : added.front());
    func = func.With(newDelegate);
    return true;
}

template <class Signature>
void Remove(HandlerList<Signature>& func, const typename HandlerList<Signature>::Element& newDelegate) {
    func = func.Without(newDelegate);
}

template <class Signature>
bool AddTo(const typename HandlerList<Signature>::Element& newDelegate, HandlerList<Signature>& targetList) {
    return Combine(targetList, newDelegate);
}

template <class Signature>
void DelFrom(const typename HandlerList<Signature>::Element& newDelegate,
             HandlerList<Signature>& targetList) {
    Remove(targetList, newDelegate);
}

template <class Targets>
void BroadcastCall(const Targets& targets, const On<const typename Targets::value_type&>& call) {
    for (const auto& target : targets) call(target);
}

std::string HandlerLogText(const void* target, const void* method,
                           std::initializer_list<const std::type_info*> arguments);

template <class... Args>
std::string ToLogString(const On<Args...>& source) {
    return source ? HandlerLogText(source.target(), source.method(), {&typeid(Args)...}) : "null";
}

template <class... Args>
std::string ToLogString(const HandlerList<void(Args...)>& source) {
    return source ? ToLogString(source.elements().back()) : "null";
}

/// What notification and query slots share. A slot is a value, and a static one is ready before any code
/// runs.
///
/// A call goes to the handlers that were listed when it began, oldest first, and ends at one that throws.
template <class Signature>
class Slot {
public:
    using Callback = Handler<Signature>;
    using List = HandlerList<Signature>;

    constexpr Slot() = default;
    explicit Slot(List initial) : m_delegate(std::move(initial)) {}
    explicit Slot(const Callback& initial) : m_delegate(initial) {}

    bool isEmpty() const { return !m_delegate; }

    List Get() const { return m_delegate; }
    void Set(const Callback& newDelegate) { m_delegate = List(newDelegate); }
    void Set(List newDelegate) { m_delegate = std::move(newDelegate); }

    /// False, and no change, when the handler is there already.
    bool Add(const Callback& newDelegate) { return Combine(m_delegate, newDelegate); }
    bool Add(const List& newDelegate) { return Combine(m_delegate, newDelegate); }
    void Delete(const Callback& newDelegate) { Remove(m_delegate, newDelegate); }
    void DeleteAll() { m_delegate = {}; }

private:
    List m_delegate;
};

/// A notification.
template <class... Args>
class Type : public Slot<void(Args...)> {
public:
    using Slot<void(Args...)>::Slot;

    /// Returns whether anybody listened.
    bool Call(Args... args) const {
        if (this->isEmpty()) return false;
        const auto handlers = this->Get();
        for (const auto& handler : handlers.elements()) handler(args...);
        return true;
    }

    /// One call for each element; empty pointers and handles are skipped.
    template <class Sequence>
    requires(sizeof...(Args) == 1) bool BatchCall(const Sequence& value) const {
        if (this->isEmpty()) return false;
        for (const auto& element : value) {
            if constexpr (requires { element.operator->(); } ||
                          std::is_pointer_v<std::decay_t<decltype(element)>>) {
                if (!element) continue;
            }
            Call(element);
        }
        return true;
    }
};

/// A query, meant to hold one handler that answers it.
template <class TR = bool, class... Args>
class TypeCheck : public Slot<TR(Args...)> {
public:
    using Slot<TR(Args...)>::Slot;

    /// The answer of the last handler, or the default of `TR` when there is none.
    TR Call(Args... args) const {
        TR answer{};
        const auto handlers = this->Get();
        for (const auto& handler : handlers.elements()) {
            if (handler.IsAlive()) answer = handler(args...);
        }
        return answer;
    }
};

} // namespace halvek::EventEx
