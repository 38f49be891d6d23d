#pragma once

#include <atomic>

#include "foundation/events/event_ex.h"

namespace halvek::EventEx {

/// A value that tells of its changes: first its one updater, then its observers, which get the new value.
template <class T>
class Value {
public:
    constexpr Value() = default;
    constexpr explicit Value(T initValue) : m_value(initValue) {}

    const T& value() const { return m_value; }

    void SetValue(const T& newValue) {
        if (m_value == newValue) return;
        m_value = newValue;
        m_updater.Call();
        m_callback.Call(m_value);
    }

    void SetUpdater(const On<>& newUpdater, bool bUpdateNow = false) {
        m_updater.Set(newUpdater);
        if (bUpdateNow) m_updater.Call();
    }
    void DelUpdater() { m_updater.DeleteAll(); }

    /// The immediate call is made even for an observer that was there already.
    void AddObserver(const On<T>& callback, bool bCallbackNow = false) {
        m_callback.Add(callback);
        if (bCallbackNow) callback(m_value);
    }
    void DelObserver(const On<T>& callback) { m_callback.Delete(callback); }

private:
    T m_value{};
    Type<> m_updater;
    Type<T> m_callback;
};

/// An observed value that any thread may set. The main thread publishes it with `Update`, once a frame;
/// everything but `value` and `SetValue` belongs to that thread.
template <class T>
class ValueThreadSafe {
public:
    constexpr explicit ValueThreadSafe(T initValue = T()) : m_valueThread(initValue), m_value(initValue) {}

    /// The latest value set, published or not.
    T value() const { return m_valueThread.load(std::memory_order_acquire); }
    void SetValue(T newValue) {
        if (value() != newValue) m_valueThread.store(newValue, std::memory_order_release);
    }

    const T& valueSync() const { return m_value.value(); }
    void Update() { m_value.SetValue(value()); }

    void SetUpdater(const On<>& newUpdater, bool bUpdateNow = false) {
        m_value.SetUpdater(newUpdater, bUpdateNow);
    }
    void DelUpdater() { m_value.DelUpdater(); }
    void AddObserver(const On<T>& callback, bool bCallbackNow = false) {
        m_value.AddObserver(callback, bCallbackNow);
    }
    void DelObserver(const On<T>& callback) { m_value.DelObserver(callback); }

private:
    std::atomic<T> m_valueThread;
    Value<T> m_value;
};

} // namespace halvek::EventEx
