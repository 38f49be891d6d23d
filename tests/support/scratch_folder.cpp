/*
 * Makes a uniquely named folder for a test's files and deletes it afterwards.
 */
#include "support/scratch_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace halvek {

ScratchFolder::ScratchFolder() : _path(std::filesystem::temp_directory_path() / "halvek-test-XXXXXX") {
    // Replaces the X's in place, so the path then names the real folder.
    if (!mkdtemp(_path.data())) throw std::runtime_error("Cannot make " + _path);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    // The error code keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(_path, ignored);
}

std::string ScratchFolder::Write(const std::string& name, std::string_view contents) const {
    std::ofstream(*this / name, std::ios::binary) << contents;
    return *this / name;
}

std::string ContentsOfFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace halvek
