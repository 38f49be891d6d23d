/*
 * Joins a cloud entry, an encrypted local copy and an observable into one number. The observable
 * holds the only value in memory: commits and local pushes read it through `value`, and pulls
 * write it through `Assign`. `Push` and `Pull` pick the preference call for `T` at compile time
 * and reach the base class as plain function pointers.
 */
#pragma once

#include "foundation/prefs/encrypt_prefs.h"
#include "foundation/values/observable_type.h"
#include "framework/cloud/cloud_value.h"

namespace halvek {

/// A cloud number that lives in a masked observable, to which screens subscribe.
template <class T, class TObs>
class CloudObservableValue : public PlainCloudValue<T> {
public:
    CloudObservableValue(std::string key, ConflictRule rule, T value, T defaultValue)
        : CloudObservableValue() {
        // Runs in the body, once the bases and the observable exist, because `Bind` may call
        // `Initialize` at once. A further derived class uses the protected constructor and binds
        // in its own body, or its override of `Initialize` would not be reached.
        this->Bind(std::move(key), rule, value, defaultValue);
    }

    TObs& observer() { return m_observer; }
    const TObs& observer() const { return m_observer; }

    T value() const override { return m_observer.Value(); }
    void Assign(T newValue) override { m_observer.SetValue(newValue); }

protected:
    /// Leaves `Bind` to the derived class.
    CloudObservableValue() : PlainCloudValue<T>(&Push, &Pull) {}

    TObs m_observer;

private:
    static void Push(const std::string& key, T value) {
        // The match is exact, so an `std::int64_t` takes the long pair and never the int one. A
        // new `T` needs a branch both here and in `Pull`, with matching calls.
        if constexpr (std::is_same_v<T, int>) EncryptPrefs::SetInt(key, value);
        if constexpr (std::is_same_v<T, std::int64_t>) EncryptPrefs::SetLong(key, value);
        if constexpr (std::is_same_v<T, float>) EncryptPrefs::SetFloat(key, value);
        if constexpr (std::is_same_v<T, double>) EncryptPrefs::SetDouble(key, value);
        if constexpr (std::is_same_v<T, bool>) EncryptPrefs::SetBool(key, value);
    }

    static T Pull(const std::string& key, T defaultValue) {
        if constexpr (std::is_same_v<T, int>) return EncryptPrefs::GetInt(key, defaultValue);
        if constexpr (std::is_same_v<T, std::int64_t>) return EncryptPrefs::GetLong(key, defaultValue);
        if constexpr (std::is_same_v<T, float>) return EncryptPrefs::GetFloat(key, defaultValue);
        if constexpr (std::is_same_v<T, double>) return EncryptPrefs::GetDouble(key, defaultValue);
        if constexpr (std::is_same_v<T, bool>) return EncryptPrefs::GetBool(key, defaultValue);
    }
};

using CloudObEncInt = CloudObservableValue<int, ObEncInt>;
using CloudObEncLong = CloudObservableValue<std::int64_t, ObEncLong>;
using CloudObEncFloat = CloudObservableValue<float, ObEncFloat>;
using CloudObEncDouble = CloudObservableValue<double, ObEncDouble>;
using CloudObEncBool = CloudObservableValue<bool, ObEncBool>;

} // namespace halvek
