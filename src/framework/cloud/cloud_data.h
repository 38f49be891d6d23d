/*
 * Holds a record in memory as a shared pointer and in its cloud entry as text. Commit and local
 * push encode the whole record afresh, so changes made in place are picked up without any
 * tracking. Both pulls hand their text to Take, which decodes it or falls back to the default. The
 * entry exists only from Initialize on, so whatever needs it checks first.
 */
#pragma once

#include "foundation/data/serializer.h"
#include "foundation/prefs/base64.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "foundation/util/debug.h"
#include "framework/cloud/cloud_value.h"

#include <typeinfo>

namespace halvek {

/// A structured cloud value, stored as the Base64 of its object graph. Change the record in place and call
/// `SaveLocal`. A pull replaces the record, and whoever still holds the old one keeps it alive.
template <class T>
class CloudData final : public TypedCloudValue<std::shared_ptr<T>> {
public:
    using Pointer = std::shared_ptr<T>;

    CloudData(std::string key, ConflictRule rule, Pointer value = {}, Pointer defaultValue = {}) {
        this->Bind(std::move(key), rule, std::move(value), std::move(defaultValue));
    }

    static std::string ToCloudString(const Pointer& cloudValue) {
        // A null record becomes the empty string, which ToCloudValue answers with its default.
        return cloudValue ? Base64::Encode(Serializer::Serialize(cloudValue)) : std::string();
    }

    static Pointer ToCloudValue(const std::string& cloudString, Pointer defaultValue) {
        if (cloudString.empty()) return defaultValue;
        const auto bytes = Base64::TryDecode(cloudString);
        // Text that is not Base64 gives the same result as empty text. A caller that must tell
        // them apart has to look at the string itself, as Take does.
        return bytes ? Serializer::DeSerialize<Pointer>(*bytes, defaultValue) : defaultValue;
    }

    std::string key() const override { return m_cloudValue ? m_cloudValue->Key() : std::string(); }
    Pointer value() const override { return m_localValue; }
    // Keeps the caller's own object, not a copy, so later changes to it are part of the next
    // commit or push.
    void Assign(Pointer newValue) override { m_localValue = std::move(newValue); }

    /// A fresh copy each time, so playing never changes the default.
    Pointer defaultValue() const {
        return m_cloudValue ? ToCloudValue(m_cloudValue->DefaultValue(), {}) : nullptr;
    }

private:
    void Initialize(const std::string& key, ConflictRule rule, Pointer value, Pointer defaultValue) override {
        // Both records are turned into text here, so later changes to the objects passed in do not
        // reach the entry. `m_localValue` is not set by this step.
        m_cloudValue.emplace(key, rule, ToCloudString(value), ToCloudString(defaultValue));
    }

    void CommitCloud() override {
        if (m_cloudValue) {
            m_cloudValue->SetValue(ToCloudString(m_localValue));
        } else {
            DebugEmpty::LogFormat("CloudData<{0}>.CommitCloud() is failed - not Initialized",
                                  typeid(T).name());
        }
    }

    void PushLocal() override {
        if (m_cloudValue) {
            EncryptPrefs::SetString(m_cloudValue->Key(), ToCloudString(m_localValue));
        } else {
            DebugEmpty::LogFormat("CloudData<{0}>.PushLocal() is failed - not Initialized", typeid(T).name());
        }
    }

    void PullCloud() override {
        if (m_cloudValue) Take(m_cloudValue->Value());
    }

    void PullLocal() override {
        const auto pull = [](const auto& key, const auto& text) {
            return EncryptPrefs::GetString(key, text);
        };
        if (m_cloudValue) Take(CloudValue::ReadLocal(*m_cloudValue, pull));
    }

    void Take(const std::string& cloudString) {
        // The empty default makes null mean that nothing could be decoded. Empty text then takes
        // the default silently, while other text is reported first.
        m_localValue = ToCloudValue(cloudString, {});
        if (m_localValue) return;
        if (!cloudString.empty()) CloudValue::ReportUnreadable(key(), "not a record of its kind");
        // Still null when no default was given, so users of value() must be ready for that.
        m_localValue = defaultValue();
    }

    std::optional<CloudEntry<std::string>> m_cloudValue;
    Pointer m_localValue;
};

} // namespace halvek
