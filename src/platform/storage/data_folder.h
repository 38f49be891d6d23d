#pragma once

#include <string>

namespace halvek {

/// The folder that holds the player's data, locked against a second game for as long as this lives.
/// The system drops the lock when the process dies, however it dies.
class DataFolder {
public:
    /// `$XDG_DATA_HOME/halvek`, or its usual place in the home folder.
    static std::string DefaultPath();

    /// Makes the folder if need be. Throws when it cannot be written to or another game is using it.
    explicit DataFolder(std::string path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::string& path() const { return _path; }

    /// A path inside the folder; an absolute one stays as it is.
    std::string Resolve(const std::string& name) const;

private:
    std::string _path;
    int _lock = -1;
};

} // namespace halvek
