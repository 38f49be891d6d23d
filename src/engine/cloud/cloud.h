#pragma once

#include "engine/cloud/cloud_event.h"
#include "engine/cloud/cloud_store.h"

#include <functional>

namespace halvek {

/// The cloud-save service: sign-in, and the saving and loading of every `CloudEntry` as one saved game.
/// Each request is carried out, and answered, at the start of the next frame.
class Cloud {
public:
    static inline CloudEvent<> onInitializeComplete;
    static inline CloudEvent<bool> onSignedInChanged;
    static inline CloudEvent<> onSignInFailed;
    static inline CloudEvent<bool> onCloudSaveComplete;
    static inline CloudEvent<bool> onCloudLoadComplete;
    /// The keys of the entries that a load changed.
    static inline CloudEvent<const std::vector<std::string>&> onNewCloudValues;

    /// With `autoCloudLoad`, `onCloudLoadComplete` follows once, whether or not the player is signed in.
    static void Initialize(bool cloudSaveEnabled, bool autoSignIn, bool autoCloudLoad);

    static bool IsSignedIn();
    /// Empty until the player is signed in.
    static const std::string& PlayerID();
    static void SignIn(bool autoCloudLoad = false, std::function<void(bool)> onResult = {});

    static void Save();
    /// With no saved game, or one that cannot be read whole, it fails and changes no entry.
    static void Load();

    /// Signs out, and forgets requests and subscribers.
    static void Reset();

private:
    friend class Leaderboards;

    static void Later(std::function<void()> request);
    static void DeliverResults();

    /// Runs `operation` on the store, and gives the reason it failed, or the empty text.
    static std::string TrySignedIn(const std::function<void(CloudStore&)>& operation);
    static bool SignInNow();
    static void LoadNow();
};

} // namespace halvek
