#pragma once

#include "platform/storage/data_folder.h"

namespace halvek {

struct PlatformOptions {
    /// The baked content, which holds the default settings.
    std::string contentFolder;
    /// Empty for the usual place.
    std::string dataFolder;
    /// Off for tools that run faster than real time.
    bool sound = true;
    /// Whether addresses are handed to the desktop; tools only record them.
    bool openLinks = false;
};

/// Installs the settings, preference file, web client, online back ends and sound device for one data folder,
/// and takes them away again when it is destroyed. Make it before the first scene and keep it past
/// `Loop::Quit`.
class PlatformServices {
public:
    /// Throws a message for the player when the game must not start: the folder is in use or cannot be
    /// written to, or a settings file is malformed. With no sound device the game runs silent.
    explicit PlatformServices(const PlatformOptions& options);
    ~PlatformServices();

    const DataFolder& dataFolder() const { return _dataFolder; }

private:
    DataFolder _dataFolder;
};

} // namespace halvek
