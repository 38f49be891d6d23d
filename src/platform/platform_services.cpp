#include "platform/platform_services.h"

#include "engine/cloud/cloud.h"
#include "engine/core/service.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "platform/audio/openal_device.h"
#include "platform/cloud/file_cloud_store.h"
#include "platform/storage/sqlite_preference_file.h"
#include "platform/web/curl_web_client.h"

namespace halvek {

PlatformServices::PlatformServices(const PlatformOptions& options)
    : _dataFolder(options.dataFolder.empty() ? DataFolder::DefaultPath() : options.dataFolder) {
    Settings::Load(options.contentFolder + "/settings.json", _dataFolder.Resolve("settings.json"));
    auto cloudStore = std::make_shared<FileCloudStore>(_dataFolder.Resolve(Settings::GetString("cloud.file")),
                                                       Settings::GetString("cloud.playerId"));
    Preferences::Open(std::make_unique<SqlitePreferenceFile>(_dataFolder.Resolve("preferences.sqlite")));

    Service<CloudStore>::Set(std::move(cloudStore));
    Service<WebClient>::Set(std::make_shared<CurlWebClient>());
    if (options.sound) Service<AudioDevice>::Set(OpenAlDevice::OpenDefault());
}

PlatformServices::~PlatformServices() {
    Service<AudioDevice>::Set(nullptr);
    Service<WebClient>::Set(nullptr);
    Cloud::Reset();
    Service<CloudStore>::Set(nullptr);
    Preferences::Close();
}

} // namespace halvek
