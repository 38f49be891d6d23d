#pragma once

#include <string>
#include <string_view>

namespace halvek {

/// An empty temporary folder, removed with its contents when this is destroyed.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return _path; }
    std::string operator/(const std::string& name) const { return _path + "/" + name; }

    /// Gives the file's path.
    std::string Write(const std::string& name, std::string_view contents) const;

private:
    std::string _path;
};

/// The empty text for a file that does not exist.
std::string ContentsOfFile(const std::string& path);

} // namespace halvek
