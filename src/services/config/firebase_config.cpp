/*
 * Fetches the remote values, activates them and reads them as text or numbers. A finished fetch
 * puts its result into s_queueCallbacks; Update then runs Conclude, which activates the values,
 * and passes the outcome to the requester. The numeric getters all go through GetString, which
 * depends on isInitialized. Initialize needs the client of FirebaseManager, so it has to follow
 * that class's startup.
 */
#include "services/config/firebase_config.h"

#include "engine/core/application.h"
#include "engine/core/service.h"
#include "engine/core/strings.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"
#include "services/analytics/firebase_manager.h"
#include "services/callback_queue.h"

namespace halvek {

CallbackQueue FirebaseConfig::s_queueCallbacks;

void FirebaseConfig::Describe(Fields<FirebaseConfig>& fields) {
    HALVEK_FIELDS(fields, m_bAutoClientVersionCheck);
}

void FirebaseConfig::Initialize(ConfigValues defaultConfigs) {
    if (!FirebaseManager::baseInstance()) return Debug::LogError("The online services are not ready");
    Service<RemoteConfigClient>::Get().SetDefaults(std::move(defaultConfigs));
    // Lifts the waiting time, so that an earlier fetch cannot block this one.
    s_fNextFetchAvailableTime = 0.0;
    FetchAsync(&OnInitialized);
}

bool FirebaseConfig::FetchAsync(EventEx::On<bool> onFinished) {
    RemoteConfigClient* client = Service<RemoteConfigClient>::Find();
    // Also false when there is no client; in either case onFinished is not called.
    if (!client || s_fNextFetchAvailableTime > Time::realtime()) return false;

    // Counted from the start of a fetch: one begun at 100.0 seconds blocks others until 105.0,
    // when the next is allowed.
    s_fNextFetchAvailableTime = Time::realtime() + MIN_FETCH_INTERVAL;
    client->Fetch([client, onFinished] {
        // Conclude runs before onFinished, so the callback already reads the newly activated
        // values.
        s_queueCallbacks.Enqueue([info = client->Info(), onFinished] { onFinished(Conclude(info)); });
    });
    return true;
}

bool FirebaseConfig::Conclude(const FetchInfo& fetch) {
    switch (fetch.status) {
        case FetchStatus::Success: Service<RemoteConfigClient>::Get().ActivateFetched(); break;
        case FetchStatus::Throttled:
            Debug::LogFormat("Fetching is throttled until {0}", fetch.throttledEndTime);
            break;
        case FetchStatus::Error: Debug::Log("The fetch has failed"); break;
        case FetchStatus::Pending: Debug::Log("The fetch is still pending"); break;
    }
    return fetch.status == FetchStatus::Success;
}

bool FirebaseConfig::CheckClientVersion() {
    const std::string oldestAccepted = GetString(VALID_CLIENT_VERSION);
    // With no version configured, every client is accepted.
    if (oldestAccepted.empty()) return true;

    // Empty parts are kept so that positions still line up: "1..3" has three parts, and the middle
    // one counts as 0.
    const auto remote = SplitAt(oldestAccepted, CLIENT_VERSION_DELIMETER, EmptyParts::Keep);
    const auto client = SplitAt(Application::version(), CLIENT_VERSION_DELIMETER, EmptyParts::Keep);
    for (std::size_t i = 0; i < std::min(remote.size(), client.size()); ++i) {
        const int needed = ParseWhole<int>(remote[i]).value_or(0);
        const int own = ParseWhole<int>(client[i]).value_or(0);
        // The first differing part decides, compared as a number: 1.10 passes against 1.4.0
        // because 10 exceeds 4. If all shared parts are equal, as with 1.4 against 1.4.2, the
        // client is accepted.
        if (own > needed) return true;
        if (own < needed) {
            onInvalidClientVersion.Call();
            return false;
        }
    }
    return true;
}

std::string FirebaseConfig::GetString(const std::string& key, std::string defaultValue) {
    return isInitialized.value() ? Service<RemoteConfigClient>::Get().GetValue(key) : defaultValue;
}

std::int64_t FirebaseConfig::GetLong(const std::string& key, std::int64_t defaultValue) {
    return ParseWhole<std::int64_t>(GetString(key)).value_or(defaultValue);
}

double FirebaseConfig::GetDouble(const std::string& key, double defaultValue) {
    return ParseWhole<double>(GetString(key)).value_or(defaultValue);
}

int FirebaseConfig::GetInt(const std::string& key, int defaultValue) {
    return static_cast<int>(GetLong(key, defaultValue));
}

float FirebaseConfig::GetFloat(const std::string& key, float defaultValue) {
    return static_cast<float>(GetDouble(key, defaultValue));
}

void FirebaseConfig::OnCreate() {
    Loop::Add(Loop::Stage::Reset, &Forget);
}

void FirebaseConfig::OnStart() {
    s_bAutoClientVersionCheck = m_bAutoClientVersionCheck;
    // If the configuration was ready before this component started, the check has to run here, now
    // that the setting has been copied.
    if (isInitialized.value()) OnInitializedSuccess();
}

void FirebaseConfig::Update() {
    s_queueCallbacks.RunAll();
}

void FirebaseConfig::Forget() {
    isInitialized.SetValue(false);
    s_queueCallbacks.Clear();
    s_fNextFetchAvailableTime = 0.0;
    s_lstNotices.clear();
    s_bInitializedNotice = false;
    s_dateNoticeCheck = {PREFS_KEY_NOTICE, DateTime::MinValue};
}

void FirebaseConfig::OnInitialized(bool success) {
    // Set even after a failed fetch, and before the version check, which would otherwise read an
    // empty text and accept any client.
    isInitialized.SetValue(true);
    if (success) OnInitializedSuccess();
}

void FirebaseConfig::OnInitializedSuccess() {
    if (s_bAutoClientVersionCheck) CheckClientVersion();
}

} // namespace halvek
