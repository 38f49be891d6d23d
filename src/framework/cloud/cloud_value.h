#pragma once

#include "engine/cloud/cloud_entry.h"
#include "foundation/events/event_ex.h"

#include <functional>

namespace halvek {

/// A persistent game value with two copies: an entry of the cloud saved game, and an entry of the
/// encrypted preference store. Every living value answers the `Req` calls, in order of construction, so
/// make them all before the controller starts; a later one stays unloaded until the next pull.
class CloudValue {
public:
    virtual ~CloudValue();
    CloudValue(const CloudValue&) = delete;
    CloudValue& operator=(const CloudValue&) = delete;

    static bool isInitialized();
    static void ReqInitialize();
    static void ReqCommitCloud();
    static void ReqPullCloud();
    static void ReqPushLocal();
    static void ReqPullLocal();

    bool isLoaded() const { return m_bLoaded; }
    /// Empty until the value has its cloud entry.
    virtual std::string key() const = 0;

    /// The two saves refuse a value that is not loaded.
    void SaveCloud();
    void SaveLocal();
    void LoadCloud();
    void LoadLocal();

protected:
    CloudValue();

    virtual void CommitCloud() = 0;
    virtual void PullCloud() = 0;
    virtual void PushLocal() = 0;
    virtual void PullLocal() = 0;

    /// Runs `initialize` now, or at `ReqInitialize` if that is still to come.
    void WhenInitialized(std::function<void()> initialize);

    /// Reports a stored copy that cannot be read, and has the store kept aside before it is overwritten.
    static void ReportUnreadable(const std::string& key, std::string_view reason);

    /// What `puller` reads for the entry, or the entry's default if the stored copy is damaged.
    template <class T, class Puller>
    static T ReadLocal(const CloudEntry<T>& entry, const Puller& puller) {
        try {
            RequireWellFormed(entry.Key());
            return puller(entry.Key(), entry.DefaultValue());
        } catch (const std::exception& error) {
            ReportUnreadable(entry.Key(), error.what());
            return entry.DefaultValue();
        }
    }

private:
    struct Events;

    static const std::shared_ptr<Events>& SharedEvents();
    static void RequireWellFormed(const std::string& key);
    void RunPendingInitialize();

    /// Co-owned, because values in static storage may be destroyed after any other static.
    std::shared_ptr<Events> _events;
    std::function<void()> _pendingInitialize;
    bool m_bLoaded = false;
};

/// A cloud value of type `T`. Until it is pulled or set it reads as zero, not as its constructor's value.
template <class T>
class TypedCloudValue : public CloudValue {
public:
    virtual T value() const = 0;

    /// Changes the value in memory only.
    virtual void Assign(T newValue) = 0;

    /// Changes the value and writes its local copy, loaded or not.
    void SetValue(T newValue) {
        Assign(std::move(newValue));
        PushLocal();
    }

protected:
    /// Makes the cloud entry.
    virtual void Initialize(const std::string& key, ConflictRule rule, T value, T defaultValue) = 0;

    /// For the constructor of the most derived class, so that the right `Initialize` runs.
    void Bind(std::string key, ConflictRule rule, T value, T defaultValue) {
        WhenInitialized([=, this] { Initialize(key, rule, value, defaultValue); });
    }
};

/// A cloud value whose type the cloud entry and the local store both hold as it is.
template <class T>
class PlainCloudValue : public TypedCloudValue<T> {
public:
    std::string key() const override { return m_cloudValue ? m_cloudValue->Key() : std::string(); }
    T defaultValue() const { return m_cloudValue ? m_cloudValue->DefaultValue() : T{}; }

protected:
    using LocalPusher = void (*)(const std::string& key, T value);
    using LocalPuller = T (*)(const std::string& key, T defaultValue);

    PlainCloudValue(LocalPusher pusher, LocalPuller puller) : m_localPusher(pusher), m_localPuller(puller) {}

    void Initialize(const std::string& key, ConflictRule rule, T value, T defaultValue) override {
        m_cloudValue.emplace(key, rule, value, defaultValue);
    }
    void CommitCloud() override {
        if (m_cloudValue) m_cloudValue->SetValue(this->value());
    }
    void PullCloud() override {
        if (m_cloudValue) this->Assign(m_cloudValue->Value());
    }
    void PushLocal() override {
        if (m_cloudValue) m_localPusher(m_cloudValue->Key(), this->value());
    }
    void PullLocal() override {
        if (m_cloudValue) this->Assign(CloudValue::ReadLocal(*m_cloudValue, m_localPuller));
    }

    std::optional<CloudEntry<T>> m_cloudValue;
    LocalPusher m_localPusher;
    LocalPuller m_localPuller;
};

} // namespace halvek
