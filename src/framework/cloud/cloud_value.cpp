/*
 * Keeps the shared events through which one static request reaches every living value, and the
 * loaded flag that guards each value's saves. A value subscribes on construction, gets its cloud
 * entry at `ReqInitialize` or at once if that has passed, and may save only after a load. Before a
 * local read, the stored text is checked for damage.
 */
#include "framework/cloud/cloud_value.h"

#include "engine/core/format.h"
#include "engine/storage/preferences.h"
#include "foundation/prefs/base64.h"
#include "foundation/prefs/encrypt_prefs.h"
#include "foundation/util/debug.h"

namespace halvek {

struct CloudValue::Events {
    bool isInitialized = false;
    EventEx::Type<> onInitialized;
    EventEx::Type<> onCommitCloud;
    EventEx::Type<> onPullCloud;
    EventEx::Type<> onPushLocal;
    EventEx::Type<> onPullLocal;
};

// Built on first use, so that values in static storage can subscribe whatever the order in which
// their files are initialised.
const std::shared_ptr<CloudValue::Events>& CloudValue::SharedEvents() {
    static const auto events = std::make_shared<Events>();
    return events;
}

CloudValue::CloudValue() : _events(SharedEvents()) {
    _events->onCommitCloud.Add({this, &CloudValue::SaveCloud});
    _events->onPullCloud.Add({this, &CloudValue::LoadCloud});
    _events->onPushLocal.Add({this, &CloudValue::SaveLocal});
    _events->onPullLocal.Add({this, &CloudValue::LoadLocal});
}

CloudValue::~CloudValue() {
    // A value may be destroyed while its initialisation is still pending, so this subscription has
    // to go too.
    _events->onInitialized.Delete({this, &CloudValue::RunPendingInitialize});
    _events->onCommitCloud.Delete({this, &CloudValue::SaveCloud});
    _events->onPullCloud.Delete({this, &CloudValue::LoadCloud});
    _events->onPushLocal.Delete({this, &CloudValue::SaveLocal});
    _events->onPullLocal.Delete({this, &CloudValue::LoadLocal});
}

bool CloudValue::isInitialized() {
    return SharedEvents()->isInitialized;
}

void CloudValue::ReqInitialize() {
    Events& events = *SharedEvents();
    // The flag is raised before the call: a value constructed by one of the handlers then
    // initialises at once, instead of joining a list that is about to be emptied. Later calls do
    // nothing.
    if (std::exchange(events.isInitialized, true)) return;
    events.onInitialized.Call();
    events.onInitialized = {};
}

void CloudValue::ReqCommitCloud() {
    SharedEvents()->onCommitCloud.Call();
}

void CloudValue::ReqPullCloud() {
    SharedEvents()->onPullCloud.Call();
}

void CloudValue::ReqPushLocal() {
    SharedEvents()->onPushLocal.Call();
}

void CloudValue::ReqPullLocal() {
    SharedEvents()->onPullLocal.Call();
}

void CloudValue::SaveCloud() {
    if (m_bLoaded) {
        CommitCloud();
    } else {
        DebugEmpty::LogWarningFormat("CloudValue.SaveCloud() is failed! not loaded yet : key = {0}", key());
    }
}

void CloudValue::SaveLocal() {
    if (m_bLoaded) {
        PushLocal();
    } else {
        DebugEmpty::LogWarningFormat("CloudValue.SaveLocal() is failed! not loaded yet : key = {0}", key());
    }
}

void CloudValue::LoadCloud() {
    // Set before the pull, so that code reacting to the new value can already save it.
    m_bLoaded = true;
    PullCloud();
}

void CloudValue::LoadLocal() {
    m_bLoaded = true;
    PullLocal();
}

void CloudValue::WhenInitialized(std::function<void()> initialize) {
    if (isInitialized()) {
        initialize();
    } else {
        _pendingInitialize = std::move(initialize);
        _events->onInitialized.Add({this, &CloudValue::RunPendingInitialize});
    }
}

void CloudValue::RunPendingInitialize() {
    // The member is emptied before the function runs, so its captures are released afterwards and
    // it cannot run twice.
    std::exchange(_pendingInitialize, {})();
}

// The encrypted store takes a garbled entry for an absent one, which would let it be overwritten unseen.
void CloudValue::RequireWellFormed(const std::string& key) {
    const std::string stored = Preferences::GetString(EncryptPrefs::EncryptKey(key));
    const std::size_t tag = stored.rfind('!');
    // The tail from the last '!' must be as long as the postfix. Were that 4 characters, a text of
    // 12 would need its last '!' at index 8, and the first 8 characters would have to decode as
    // Base64. An empty text passes as an absent entry.
    const bool hasTag = tag != std::string::npos && stored.size() - tag == EncryptPrefs::INT_POSTFIX.size();
    if (!stored.empty() && !(hasTag && Base64::TryDecode(stored.substr(0, tag)))) {
        // Caught in `ReadLocal`, which reports the entry and returns its default.
        throw std::runtime_error("the text is garbled");
    }
}

void CloudValue::ReportUnreadable(const std::string& key, std::string_view reason) {
    Preferences::KeepAside(
        Format("The saved value {0} cannot be read ({1}); it takes its default.", key, reason));
}

} // namespace halvek
