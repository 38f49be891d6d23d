/*
 * Queues cloud requests and carries them out together in the loop's input stage, where their
 * results go out as events. Entries join a shared list of weak references, and saving or loading
 * merges the live ones with the store's saved game under each entry's conflict rule. TrySignedIn
 * stands between the requests and the store: it demands a store and a signed-in player, and turns
 * exceptions into a reason text. Session state is one static object, so the player id and the
 * queue are common to all callers.
 */
#include "engine/cloud/cloud.h"

#include "engine/cloud/cloud_entry.h"
#include "engine/core/errors.h"
#include "engine/core/service.h"
#include "engine/scene/loop.h"

#include <algorithm>
#include <stdexcept>

namespace halvek {
namespace {

struct CloudSession {
    bool isSaveEnabled = true;
    std::string playerId;
    std::vector<std::function<void()>> requests;

    static CloudSession& Get() {
        static CloudSession session;
        return session;
    }
};

std::vector<std::weak_ptr<CloudRecord>>& JoinedCloudRecords() {
    static std::vector<std::weak_ptr<CloudRecord>> records;
    return records;
}

// Drops the expired records first, because making a shared_ptr from an expired weak_ptr throws.
// The strong references returned keep the records alive while the caller works on them.
std::vector<std::shared_ptr<CloudRecord>> LiveCloudRecords() {
    std::erase_if(JoinedCloudRecords(), [](const auto& record) { return record.expired(); });
    return {JoinedCloudRecords().begin(), JoinedCloudRecords().end()};
}

// Returns a reference to one of the two values, never a mixture. Variants of different types
// compare by type before value, so callers check canHold first to make Highest and Lowest
// meaningful.
const CloudScalar& ResolveConflict(const CloudRecord& device, const CloudScalar& cloud) {
    if (!device.isWritten) return cloud;
    if (device.rule == ConflictRule::Highest) return std::max(device.value, cloud);
    if (device.rule == ConflictRule::Lowest) return std::min(device.value, cloud);
    return device.value;
}

void RequireCloudSave() {
    if (!CloudSession::Get().isSaveEnabled) throw std::runtime_error("Cloud save is switched off");
}

/// Entries that this build does not know stay in the saved game.
void MergeIntoCloud(CloudStore& store) {
    RequireCloudSave();
    store.SetAsideIfDamaged();
    SavedGame game = store.ReadSavedGame().value_or(SavedGame{});
    for (const auto& record : LiveCloudRecords()) {
        if (!record->isWritten) continue;
        // A key new to the saved game gets the device's value. For one already there the rule
        // decides: under Highest, 5 on the device and 9 in the cloud store 9, while under Latest
        // they store 5. A stored value of the wrong type is simply replaced.
        CloudScalar& stored = game.try_emplace(record->key, record->value).first->second;
        stored = record->canHold(stored) ? CloudScalar(ResolveConflict(*record, stored)) : record->value;
    }
    store.WriteSavedGame(game);
}

std::vector<std::string> MergeFromCloud(CloudStore& store) {
    RequireCloudSave();
    const std::optional<SavedGame> game = store.ReadSavedGame();
    if (!game) throw std::runtime_error("There is no backup");

    // Checks every entry before changing one, so that a damaged backup leaves all of them as they
    // were.
    const auto records = LiveCloudRecords();
    for (const auto& record : records) {
        const auto stored = game->find(record->key);
        if (stored != game->end() && !record->canHold(stored->second)) {
            Errors::Report("The backup's entry \"" + record->key + "\" cannot be read");
            throw std::runtime_error("The backup is damaged");
        }
    }

    std::vector<std::string> changedKeys;
    for (const auto& record : records) {
        const auto stored = game->find(record->key);
        // An entry missing from the backup keeps its value. When the outcome differs from the
        // device's value it can only be the cloud's, which is why the next step may copy the
        // stored value directly.
        if (stored == game->end() || ResolveConflict(*record, stored->second) == record->value) continue;
        record->value = stored->second;
        changedKeys.push_back(record->key);
    }
    return changedKeys;
}

} // namespace

std::shared_ptr<CloudRecord> CloudRecord::Join(CloudRecord record) {
    auto joined = std::make_shared<CloudRecord>(std::move(record));
    JoinedCloudRecords().push_back(joined);
    return joined;
}

void Cloud::Initialize(bool cloudSaveEnabled, bool autoSignIn, bool autoCloudLoad) {
    CloudSession::Get().isSaveEnabled = cloudSaveEnabled;
    // Signing in comes before loading, as a load needs the player id. The completion event is
    // last, after the results of both.
    Later([=] {
        if (autoSignIn) SignInNow();
        if (autoCloudLoad) LoadNow();
        onInitializeComplete.Invoke();
    });
}

bool Cloud::IsSignedIn() {
    return !PlayerID().empty();
}

const std::string& Cloud::PlayerID() {
    return CloudSession::Get().playerId;
}

void Cloud::SignIn(bool autoCloudLoad, std::function<void(bool)> onResult) {
    Later([=] {
        const bool isSignedIn = SignInNow();
        // The caller hears of the sign-in before the load can change any entry.
        if (onResult) onResult(isSignedIn);
        if (isSignedIn && autoCloudLoad) LoadNow();
    });
}

void Cloud::Save() {
    Later([] {
        const bool isSaved = TrySignedIn(MergeIntoCloud).empty();
        // Also after a failure: what never reached the backup must not come back with a restore.
        for (const auto& record : LiveCloudRecords()) record->isWritten = false;
        onCloudSaveComplete.Invoke(isSaved);
    });
}

void Cloud::Load() {
    Later(&LoadNow);
}

void Cloud::DeliverResults() {
    // The queue is emptied before the first request runs. A handler that asks for more therefore
    // adds to the new queue, not to the vector being walked, and its request waits for the next
    // delivery.
    for (const auto& request : std::exchange(CloudSession::Get().requests, {})) {
        Errors::Guard("Cloud", request);
    }
}

void Cloud::Reset() {
    // Also switches cloud saving back on, the default of a new session. Joined records are not
    // touched, so existing entries stay part of the saved game.
    CloudSession::Get() = {};
    onInitializeComplete = {};
    onSignedInChanged = {};
    onSignInFailed = {};
    onCloudSaveComplete = {};
    onCloudLoadComplete = {};
    onNewCloudValues = {};
}

void Cloud::Later(std::function<void()> request) {
    Loop::Add(Loop::Stage::Input, &DeliverResults);
    CloudSession::Get().requests.push_back(std::move(request));
}

// An empty result means success, so callers test it with empty().
std::string Cloud::TrySignedIn(const std::function<void(CloudStore&)>& operation) {
    CloudStore* store = Service<CloudStore>::Find();
    if (!store || !IsSignedIn()) return "Not signed in";
    try {
        operation(*store);
        return {};
    } catch (const std::exception& error) {
        return error.what();
    }
}

bool Cloud::SignInNow() {
    // Already being signed in counts as success and raises no event.
    if (IsSignedIn()) return true;
    try {
        // If SignIn throws, the assignment does not happen and the id stays empty. That, like
        // having no store at all, ends in onSignInFailed.
        if (CloudStore* store = Service<CloudStore>::Find()) CloudSession::Get().playerId = store->SignIn();
    } catch (const std::exception&) {
        // Being unable to sign in is an everyday result, told through the event below.
    }
    if (IsSignedIn()) {
        onSignedInChanged.Invoke(true);
    } else {
        onSignInFailed.Invoke();
    }
    return IsSignedIn();
}

void Cloud::LoadNow() {
    std::vector<std::string> changedKeys;
    const bool isLoaded =
        TrySignedIn([&](CloudStore& store) { changedKeys = MergeFromCloud(store); }).empty();
    // A failed merge throws before it hands over any keys, so this event is skipped and only the
    // completion event tells of the failure. After a success, listeners learn of the new values
    // first.
    if (!changedKeys.empty()) onNewCloudValues.Invoke(changedKeys);
    onCloudLoadComplete.Invoke(isLoaded);
}

} // namespace halvek
