#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"

#include <string>
#include <vector>

namespace halvek {

enum class RESULT_CODE {
    SUCCESS = 0,
    ERROR_UNKNOWN = 1,
    ERROR_NOT_SIGNED_IN = 2,
    ERROR_NETWORK_FAILED = 3,
    ERROR_DATA_NOT_LOADED = 4,
};

/// Loads every cloud value when the game starts and writes them all when it quits; backs them up and
/// restores them on request, asking the player through popups.
class CloudManager : public Component {
public:
    using Callback = EventEx::On<RESULT_CODE>;

    /// Raised after each pull, so again after a restore. A late subscriber tests `isDataLoaded`.
    static inline EventEx::Type<> onLoadComplete;

    /// Filled by the screens: a title, a message (both text ids), and what closing or answering yes does.
    static inline EventEx::Type<std::string, std::string, EventEx::On<>> onRequestPopupOk;
    static inline EventEx::Type<std::string, std::string, EventEx::On<>> onRequestPopupYesNo;
    /// Filled by analytics: a name and a value.
    static inline EventEx::Type<std::string, std::string> onSetUserProperty;

    static std::string CLOUD_NAME();
    static std::string CLOUD_SIGNED_IN_RESULT_TITLE() { return CLOUD_NAME(); }
    static std::string CLOUD_NOT_SIGNED_IN_TITLE() { return "You need to sign-in to the " + CLOUD_NAME(); }
    static std::string CLOUD_NOT_SIGNED_IN_MESSAGE() {
        return "Would you like to sign in to the " + CLOUD_NAME() + "?";
    }
    static std::string CLOUD_FAILED_SIGNED_IN_MESSAGE() { return "Sign-in failed with " + CLOUD_NAME(); }
    static std::string CLOUD_BACKUP_SUCCESS_MESSAGE() {
        return "Your data has been backed up to the " + CLOUD_NAME();
    }
    static std::string CLOUD_LOAD_SUCCESS_MESSAGE() { return "Restored with data from the " + CLOUD_NAME(); }

    static constexpr auto CLOUD_SUCCESS_SIGNED_IN_MESSAGE = "Sign-in succeeded";
    static constexpr auto CLOUD_BACKUP_SUCCESS_TITLE = "Backup";
    static constexpr auto CLOUD_LOAD_SUCCESS_TITLE = "Restore";
    static constexpr auto CLOUD_BACKUP_TITLE = "Backup";
    static constexpr auto CLOUD_BACKUP_MESSAGE = "Are you sure you want to back up your data to the cloud?";
    static constexpr auto CLOUD_LOAD_TITLE = "Restore";
    static constexpr auto CLOUD_LOAD_MESSAGE = "Do you want to recover data from the cloud?";
    static constexpr auto CLOUD_BACKUP_FAILED_TITLE = "Backup failed";
    static constexpr auto CLOUD_LOAD_FAILED_TITLE = "Restore failed";
    static constexpr auto RESTART_GAME_TITLE = "Exit the game";
    static constexpr auto RESTART_GAME_MESSAGE = "Relaunch the app.";
    static constexpr auto CHECK_NETWORK_CONNECTION_MESSAGE = "Please check your internet connection.";

    static void Describe(Fields<CloudManager>& fields);

    static bool isDataLoaded() { return s_bDataLoaded; }

    /// Each callback is called once, with the result.
    static void SignInCloud(Callback callback = {});
    static void SaveCloud(Callback callback = {});
    static void LoadCloud(Callback callback = {});

    static RESULT_CODE SaveLocal();
    static void LoadLocal();

    /// The option screen's two questions, and the flows behind them.
    static void AskSaveCloud();
    static void AskLoadCloud();
    static void SaveCloudOnce();
    static void LoadCloudOnce();
    static void SignedInCloudOnce();

    static void QuitApplication();
    static void ReloadScene();

    void OnStart() override;
    void OnAppQuit() override;

    bool cloudSaveEnabled = true;
    bool autoSignIn = true;
    /// Off, because the backup is older than the local copies: pulling it at each start would lose progress.
    bool autoCloudLoad = false;

private:
    void OnInitializeComplete();
    void OnSignedInChanged(bool isSignedIn);
    void OnSignInFailed();
    void OnCloudSaveComplete(bool succeeded);
    void OnCloudLoadComplete(bool succeeded);
    void OnNewCloudValues(const std::vector<std::string>& keys);

    static void CompletePull();

    static inline bool s_bDataLoaded = false;
    static inline EventEx::Type<RESULT_CODE> callbackSignIn;
    static inline EventEx::Type<RESULT_CODE> callbackSaveCloud;
    static inline EventEx::Type<RESULT_CODE> callbackLoadCloud;
};

} // namespace halvek
