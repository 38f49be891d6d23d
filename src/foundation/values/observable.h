#pragma once

#include "engine/core/errors.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/debug.h"

namespace halvek {

/// The observers of a `T`, which derives from this and is itself what they receive.
///
/// Unlike a slot's call, a notification follows changes to the list at once: an observer added meanwhile is
/// called, a removed one is not, and the one behind an observer that removes itself misses its turn. One that
/// throws, or whose owner is destroyed, is dropped and the rest go on.
template <class T>
class Observable {
public:
    using Observer = EventEx::On<T&>;

    Observable(const Observable&) = delete;
    Observable& operator=(const Observable&) = delete;

    /// An observer that is there already is neither added nor called.
    void AddObserver(const Observer& callbackFunc, bool callbackNow = false) {
        if (!callbackFunc) return;
        if (EventEx::isAlreadyAdded(arrayCallbacks, callbackFunc)) {
            Warn("AddObserver is Failed!! already added. Target = '{0}', Method = '{1}'", callbackFunc);
        } else if (callbackNow && !TryCallback(callbackFunc)) {
            Warn("Failed add to observer list. Target = '{0}', Method = '{1}'", callbackFunc);
        } else {
            arrayCallbacks = onChanged = onChanged.With(List(callbackFunc));
        }
    }

    void DelObserver(const Observer& callbackFunc) {
        arrayCallbacks = onChanged = onChanged.Without(callbackFunc);
    }

    /// The snapshot is renewed only by a walk that dropped someone: a nested walk that dropped nobody leaves
    /// the outer walk its place in the list.
    void OnChanged() {
        bool dropped = false;
        for (std::size_t i = 0; i < arrayCallbacks.elements().size(); ++i) {
            const List snapshot = arrayCallbacks;
            const Observer& observer = snapshot.elements()[i];
            if (TryCallback(observer)) continue;
            onChanged = onChanged.Without(observer);
            dropped = true;
            Warn("Removed from observer list. Target = '{0}', Method = '{1}'", observer);
        }
        if (dropped) arrayCallbacks = onChanged;
    }

protected:
    constexpr Observable() = default;
    ~Observable() = default;

private:
    using List = HandlerList<void(T&)>;

    static void Warn(std::string_view format, const Observer& observer) {
        Debug::LogWarningFormat(format, observer.target(), observer.method());
    }

    bool TryCallback(const Observer& callback) {
        return callback.IsAlive() && Errors::Guard("an observer", [&] { callback(static_cast<T&>(*this)); });
    }

    List onChanged;
    /// What a notification walks. It keeps dropped observers until the walk ends, so that the rest stay in
    /// place.
    List arrayCallbacks;
};

} // namespace halvek
