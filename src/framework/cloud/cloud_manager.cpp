/*
 * Turns requests to sign in, back up, restore and quit into calls on `Cloud` and `CloudValue`
 * broadcasts, and turns the outcomes into popups. Callbacks wait in static slots until the
 * matching completion arrives, then are answered together with one `RESULT_CODE`. The player's
 * flows run from a yes/no popup through a signed-in check to the request, and end in a message.
 * `s_bDataLoaded` gates both saves: a pull sets it and `ReloadScene` clears it, so a pull has to
 * come before a save.
 */
#include "framework/cloud/cloud_manager.h"

#include "engine/cloud/cloud.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/storage/settings.h"
#include "foundation/util/debug.h"
#include "framework/cloud/cloud_value.h"
#include "framework/time/network_status.h"

namespace halvek {
namespace {

// Reachability is looked at only after a failure. Without a `NetworkStatus` instance the cause
// counts as unknown, not as offline.
RESULT_CODE CloudResultOf(bool succeeded) {
    if (succeeded) return RESULT_CODE::SUCCESS;
    const bool isOffline = NetworkStatus::IsInstantiated() &&
                           NetworkStatus::currentStatus.value() == NetworkReachability::NotReachable;
    return isOffline ? RESULT_CODE::ERROR_NETWORK_FAILED : RESULT_CODE::ERROR_UNKNOWN;
}

/// The slot is emptied first, so that a caller may ask again from inside its callback.
void AnswerCloudCallers(EventEx::Type<RESULT_CODE>& callers, RESULT_CODE code) {
    std::exchange(callers, {}).Call(code);
}

void ShowCloudMessage(const std::string& title, const std::string& message, EventEx::On<> onClose = {}) {
    CloudManager::onRequestPopupOk.Call(title, message, onClose);
}

// Answering yes only signs in. The backup or restore that led here is not resumed, so the player
// has to ask for it again.
void AskToSignIn() {
    CloudManager::onRequestPopupYesNo.Call(CloudManager::CLOUD_NOT_SIGNED_IN_TITLE(),
                                           CloudManager::CLOUD_NOT_SIGNED_IN_MESSAGE(),
                                           &CloudManager::SignedInCloudOnce);
}

void ShowRestartMessage() {
    ShowCloudMessage(CloudManager::RESTART_GAME_TITLE, CloudManager::RESTART_GAME_MESSAGE,
                     &CloudManager::QuitApplication);
}

void ShowBackupResult(RESULT_CODE code) {
    if (code == RESULT_CODE::SUCCESS) {
        ShowCloudMessage(CloudManager::CLOUD_BACKUP_SUCCESS_TITLE,
                         CloudManager::CLOUD_BACKUP_SUCCESS_MESSAGE());
    } else {
        ShowCloudMessage(CloudManager::CLOUD_BACKUP_FAILED_TITLE,
                         CloudManager::CHECK_NETWORK_CONNECTION_MESSAGE);
    }
}

void ShowRestoreResult(RESULT_CODE code) {
    if (code == RESULT_CODE::SUCCESS) {
        // Closing this popup opens the restart message, and closing that one quits the game.
        ShowCloudMessage(CloudManager::CLOUD_LOAD_SUCCESS_TITLE, CloudManager::CLOUD_LOAD_SUCCESS_MESSAGE(),
                         &ShowRestartMessage);
    } else {
        ShowCloudMessage(CloudManager::CLOUD_LOAD_FAILED_TITLE,
                         CloudManager::CHECK_NETWORK_CONNECTION_MESSAGE);
    }
}

std::string SignInMessageFor(RESULT_CODE code) {
    if (code == RESULT_CODE::SUCCESS) return CloudManager::CLOUD_SUCCESS_SIGNED_IN_MESSAGE;
    if (code == RESULT_CODE::ERROR_NETWORK_FAILED) return CloudManager::CHECK_NETWORK_CONNECTION_MESSAGE;
    return CloudManager::CLOUD_FAILED_SIGNED_IN_MESSAGE();
}

void ShowSignInResult(RESULT_CODE code) {
    ShowCloudMessage(CloudManager::CLOUD_SIGNED_IN_RESULT_TITLE(), SignInMessageFor(code));
}

} // namespace

void CloudManager::Describe(Fields<CloudManager>& fields) {
    HALVEK_FIELDS(fields, cloudSaveEnabled, autoSignIn, autoCloudLoad);
}

std::string CloudManager::CLOUD_NAME() {
    // Read from the settings at each call and quoted: a setting of Foo gives 'Foo' in the
    // messages.
    return "'" + Settings::GetString("cloud.name") + "'";
}

void CloudManager::OnStart() {
    // Makes the cloud entries before anything can pull. A value pulled without its entry would be
    // marked as loaded while having read nothing.
    CloudValue::ReqInitialize();
    Cloud::onInitializeComplete.Add({this, &CloudManager::OnInitializeComplete});
    Cloud::onSignedInChanged.Add({this, &CloudManager::OnSignedInChanged});
    Cloud::onSignInFailed.Add({this, &CloudManager::OnSignInFailed});
    Cloud::onCloudSaveComplete.Add({this, &CloudManager::OnCloudSaveComplete});
    Cloud::onCloudLoadComplete.Add({this, &CloudManager::OnCloudLoadComplete});
    Cloud::onNewCloudValues.Add({this, &CloudManager::OnNewCloudValues});
    // Comes after the subscriptions, so that an event raised during the call is not missed.
    Cloud::Initialize(cloudSaveEnabled, autoSignIn, autoCloudLoad);
    // With the automatic load on, the local pull is left to `OnCloudLoadComplete`, which falls
    // back to it on failure.
    if (!autoCloudLoad) LoadLocal();
}

void CloudManager::OnAppQuit() {
    SaveLocal();
}

void CloudManager::SignInCloud(Callback callback) {
    // Joins the slot before the call, so that a completion arriving at once still finds it. Two
    // sign-ins in flight share the slot: the first completion answers both callers.
    callbackSignIn.Add(callback);
    Cloud::SignIn(false,
                  [](bool isSignedIn) { AnswerCloudCallers(callbackSignIn, CloudResultOf(isSignedIn)); });
}

void CloudManager::SaveCloud(Callback callback) {
    if (!isDataLoaded()) {
        DebugEmpty::LogWarning("SaveCloud() - failed! : isDataLoaded == false");
        if (callback) callback(RESULT_CODE::ERROR_DATA_NOT_LOADED);
    } else if (!Cloud::IsSignedIn()) {
        if (callback) callback(RESULT_CODE::ERROR_NOT_SIGNED_IN);
    } else {
        // The entries must take the current values before `Cloud::Save`, or the backup would hold
        // the previous ones. The local copies are then written without waiting for the cloud's
        // result.
        CloudValue::ReqCommitCloud();
        callbackSaveCloud.Add(callback);
        Cloud::Save();
        CloudValue::ReqPushLocal();
    }
}

void CloudManager::LoadCloud(Callback callback) {
    // Needs no loaded data, unlike `SaveCloud`, because a pull replaces what is in memory. A
    // refusal is answered inside this call, not later through the slot.
    if (Cloud::IsSignedIn()) {
        callbackLoadCloud.Add(callback);
        Cloud::Load();
    } else if (callback) {
        callback(RESULT_CODE::ERROR_NOT_SIGNED_IN);
    }
}

RESULT_CODE CloudManager::SaveLocal() {
    // Before the first pull the values read as zero, and pushing them would overwrite the stored
    // progress.
    if (!isDataLoaded()) {
        DebugEmpty::LogWarning("SaveLocal() - failed! : isDataLoaded == false");
        return RESULT_CODE::ERROR_DATA_NOT_LOADED;
    }
    CloudValue::ReqPushLocal();
    return RESULT_CODE::SUCCESS;
}

void CloudManager::LoadLocal() {
    CloudValue::ReqPullLocal();
    CompletePull();
}

void CloudManager::CompletePull() {
    // Set before the event, so that a subscriber which saves from its handler is not refused.
    s_bDataLoaded = true;
    onLoadComplete.Call();
}

void CloudManager::AskSaveCloud() {
    onRequestPopupYesNo.Call(CLOUD_BACKUP_TITLE, CLOUD_BACKUP_MESSAGE, &SaveCloudOnce);
}

void CloudManager::AskLoadCloud() {
    onRequestPopupYesNo.Call(CLOUD_LOAD_TITLE, CLOUD_LOAD_MESSAGE, &LoadCloudOnce);
}

void CloudManager::SaveCloudOnce() {
    // `SaveCloud` makes the same test, but would answer with an error that is shown as a network
    // failure. Testing here offers the sign-in instead.
    if (Cloud::IsSignedIn()) {
        SaveCloud(&ShowBackupResult);
    } else {
        AskToSignIn();
    }
}

void CloudManager::LoadCloudOnce() {
    if (Cloud::IsSignedIn()) {
        LoadCloud(&ShowRestoreResult);
    } else {
        AskToSignIn();
    }
}

void CloudManager::SignedInCloudOnce() {
    SignInCloud(&ShowSignInResult);
}

void CloudManager::QuitApplication() {
    Loop::RequestQuit();
}

void CloudManager::ReloadScene() {
    // The flag is static and outlives the scene, so it has to be cleared by hand. Saves are then
    // refused until the next pull.
    s_bDataLoaded = false;
    Scene::Load(Scene::name());
}

void CloudManager::OnInitializeComplete() {
    OnSignedInChanged(Cloud::IsSignedIn());
}

void CloudManager::OnSignedInChanged(bool isSignedIn) {
    // The sense is inverted: a signed-in player is reported as "false", being no guest.
    onSetUserProperty.Call("GUEST_USER", isSignedIn ? "false" : "true");
}

void CloudManager::OnSignInFailed() {
    DebugEmpty::Log("CloudManager.OnSignInFailed()");
}

void CloudManager::OnCloudSaveComplete(bool succeeded) {
    AnswerCloudCallers(callbackSaveCloud, CloudResultOf(succeeded));
}

void CloudManager::OnCloudLoadComplete(bool succeeded) {
    if (succeeded) {
        CloudValue::ReqPullCloud();
        // The restored values are in memory by now, so this makes the local copies match them
        // before subscribers hear of the load.
        CloudValue::ReqPushLocal();
        CompletePull();
    } else if (!isDataLoaded()) {
        // The automatic load found nothing, and the game must still start.
        LoadLocal();
    }
    // Answered last, so that callers already see the restored values. After a failure with data
    // loaded, the values in memory stay as they were.
    AnswerCloudCallers(callbackLoadCloud, CloudResultOf(succeeded));
}

void CloudManager::OnNewCloudValues(const std::vector<std::string>& keys) {
    DebugEmpty::LogFormat("CloudManager.OnNewCloudValues() - {0} changed", keys.size());
}

} // namespace halvek
