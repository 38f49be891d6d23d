/*
 * Connects the engine's `Service` slots to the desktop back ends. The order of construction
 * follows need: the data folder is locked first, then the settings are loaded, because they name
 * the cloud file, the remote configuration, the opener and the gallery. The destructor empties the
 * slots in the reverse order and closes the preferences last.
 */
#include "platform/platform_services.h"

#include "engine/cloud/cloud.h"
#include "engine/core/service.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "platform/audio/openal_device.h"
#include "platform/cloud/file_cloud_store.h"
#include "platform/online/desktop_shell.h"
#include "platform/online/house_ad_network.h"
#include "platform/online/json_remote_config.h"
#include "platform/online/local_analytics.h"
#include "platform/storage/sqlite_preference_file.h"
#include "platform/web/curl_web_client.h"

namespace halvek {
namespace {

void InstallOnlineServices(const PlatformOptions& options, const DataFolder& dataFolder) {
    std::string address = Settings::GetString("remoteConfig.address");
    // A relative address is a file in the content folder: "a.json" with the folder "/c" becomes
    // "/c/a.json". Web addresses and absolute paths pass through unchanged.
    if (!IsWebAddress(address) && !address.starts_with('/')) address = options.contentFolder + "/" + address;
    const std::string opener = options.openLinks ? Settings::GetString("desktop.opener") : "";

    Service<AdNetwork>::Set(std::make_shared<HouseAdNetwork>());
    Service<AnalyticsClient>::Set(std::make_shared<LocalAnalytics>());
    Service<RemoteConfigClient>::Set(
        std::make_shared<JsonRemoteConfig>(address, dataFolder.Resolve("remote_config.active.json")));
    Service<SystemShell>::Set(
        std::make_shared<DesktopShell>(opener, dataFolder.Resolve(Settings::GetString("desktop.gallery"))));
}

void RemoveOnlineServices() {
    Service<SystemShell>::Set(nullptr);
    Service<RemoteConfigClient>::Set(nullptr);
    Service<AnalyticsClient>::Set(nullptr);
    Service<AdNetwork>::Set(nullptr);
}

} // namespace

PlatformServices::PlatformServices(const PlatformOptions& options)
    : _dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder) {
    Settings::Load(options.contentFolder + "/settings.json", _dataFolder.Resolve("settings.json"));
    // Made before the preferences open but installed after them. If either step throws, no service
    // has been set yet, which matters because the destructor does not run for an object whose
    // constructor threw.
    auto cloudStore = std::make_shared<FileCloudStore>(_dataFolder.Resolve(Settings::GetString("cloud.file")),
                                                       Settings::GetString("cloud.playerId"));
    Preferences::Open(std::make_unique<SqlitePreferenceFile>(_dataFolder.Resolve("preferences.sqlite")));

    Service<CloudStore>::Set(std::move(cloudStore));
    Service<WebClient>::Set(std::make_shared<CurlWebClient>());
    InstallOnlineServices(options, _dataFolder);
    if (options.sound) Service<AudioDevice>::Set(OpenAlDevice::OpenDefault());
}

PlatformServices::~PlatformServices() {
    Service<AudioDevice>::Set(nullptr);
    RemoveOnlineServices();
    Service<WebClient>::Set(nullptr);
    // The cloud is reset while its store is still installed.
    Cloud::Reset();
    Service<CloudStore>::Set(nullptr);
    Preferences::Close();
}

} // namespace halvek
