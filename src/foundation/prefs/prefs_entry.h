#pragma once

#include "engine/time/date_time.h"
#include "foundation/events/event_ex.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "foundation/values/masked.h"

namespace halvek {

template <class T>
class Fields;

/// One named value of the encrypted preference store, with a default and a change event.
///
/// A read goes to the store only when the store or the settings have changed since this entry last read
/// it: a switch read at every hit would otherwise pay for a decryption each time. A write is compared with
/// what this entry last saw, so setting the default on an empty store writes nothing. Making an entry
/// touches nothing, so it may be static.
template <class T>
class PrefsEntry {
public:
    static void Describe(Fields<PrefsEntry>& fields) { fields.Add("m_szKey", &PrefsEntry::m_szKey); }

    PrefsEntry() = default;
    PrefsEntry(std::string newKey, T defaultValue)
        : m_szKey(std::move(newKey)), m_currentValue(defaultValue) {}

    T Value() const {
        const std::uint64_t changes = EncryptPrefs::ChangeCount();
        if (m_bInitialized && changes == m_readAt) return m_currentValue;
        m_currentValue = Read();
        m_readAt = changes;
        m_bInitialized = true;
        return m_currentValue;
    }

    void SetValue(T value) {
        if (value == (m_bInitialized ? m_currentValue : Value())) return;
        m_currentValue = value;
        Write();
        m_onChanged.Call(m_currentValue);
    }

    /// The immediate call is made even for a handler that was there already.
    void Subscribe(const EventEx::On<T>& onChanged, bool bCallbackNow = false) {
        m_onChanged.Add(onChanged);
        if (bCallbackNow && onChanged) onChanged(Value());
    }
    void Unsubscribe(const EventEx::On<T>& onChanged) { m_onChanged.Delete(onChanged); }

    operator T() const { return Read(); }

    int CompareTo(const PrefsEntry& other) const { return CompareValues(Value(), other.Value()); }
    bool Equals(const PrefsEntry& other) const { return Value() == other.Value(); }
    std::string ToString(std::string_view format = {}) const { return FormatValue(Value(), format); }
    std::size_t GetHashCode() const { return std::hash<T>()(Value()); }

    static constexpr bool IntToBool(int iValue) { return iValue > 0; }
    static constexpr int BoolToInt(bool bValue) { return bValue ? 1 : 0; }

private:
    T Read() const;
    void Write() const;

    std::string m_szKey;
    mutable T m_currentValue{};
    mutable bool m_bInitialized = false;
    /// The store's count of changes at the last read, which holds while it stands there.
    mutable std::uint64_t m_readAt = 0;
    EventEx::Type<T> m_onChanged;
};

using PrefsBool = PrefsEntry<bool>;
using PrefsInt = PrefsEntry<int>;
using PrefsLong = PrefsEntry<std::int64_t>;
using PrefsFloat = PrefsEntry<float>;
using PrefsDateTime = PrefsEntry<DateTime>;

template <class T>
T PrefsEntry<T>::Read() const {
    if constexpr (std::same_as<T, bool>) {
        return IntToBool(EncryptPrefs::GetInt(m_szKey, BoolToInt(m_currentValue)));
    } else if constexpr (std::same_as<T, int>) {
        return EncryptPrefs::GetInt(m_szKey, m_currentValue);
    } else if constexpr (std::same_as<T, float>) {
        return EncryptPrefs::GetFloat(m_szKey, m_currentValue);
    } else if constexpr (std::same_as<T, DateTime>) {
        return DateTime(EncryptPrefs::GetLong(m_szKey, m_currentValue.Ticks()));
    } else {
        return EncryptPrefs::GetLong(m_szKey, m_currentValue);
    }
}

template <class T>
void PrefsEntry<T>::Write() const {
    if constexpr (std::same_as<T, bool>) {
        EncryptPrefs::SetInt(m_szKey, BoolToInt(m_currentValue));
    } else if constexpr (std::same_as<T, int>) {
        EncryptPrefs::SetInt(m_szKey, m_currentValue);
    } else if constexpr (std::same_as<T, float>) {
        EncryptPrefs::SetFloat(m_szKey, m_currentValue);
    } else if constexpr (std::same_as<T, DateTime>) {
        EncryptPrefs::SetLong(m_szKey, m_currentValue.Ticks());
    } else {
        EncryptPrefs::SetLong(m_szKey, m_currentValue);
    }
}

} // namespace halvek
