/*
 * Reads and writes whole files in binary mode, so line ends stay as they are, and words file sizes
 * for display. A write goes to a draft beside the target and takes its name only once complete.
 */
#include "foundation/data/util_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/core/format.h"

namespace halvek::UtilFile {
namespace {

constexpr float KILO_BYTE_SIZE = 1024;
constexpr float MEGA_BYTE_SIZE = KILO_BYTE_SIZE * 1024;
constexpr double GIGA_BYTE_SIZE = MEGA_BYTE_SIZE * 1024.0;
constexpr double TERA_BYTE_SIZE = GIGA_BYTE_SIZE * 1024;

} // namespace

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteAll(const std::string& path, std::string_view contents) {
    const std::string draft = path + ".tmp";
    std::ofstream file(draft, std::ios::binary);
    file << contents;
    // Closing flushes the last buffered bytes, so the check below also sees a disk that filled up
    // at the end.
    file.close();
    if (!file || std::rename(draft.c_str(), path.c_str()) != 0) {
        std::remove(draft.c_str());
        throw std::runtime_error("cannot write " + path);
    }
}

std::string FileLengthToString(std::int64_t fileLength) {
    const auto single = static_cast<float>(fileLength);
    // A float would round 1073741823 up to a full gigabyte; the double keeps it below the limit.
    // 1536 gives "1.5 KB".
    const auto wide = static_cast<double>(fileLength);
    if (single < KILO_BYTE_SIZE) return Format("{0} Bytes", fileLength);
    if (single < MEGA_BYTE_SIZE) return Format("{0:0.##} KB", single / KILO_BYTE_SIZE);
    if (wide < GIGA_BYTE_SIZE) return Format("{0:0.##} MB", single / MEGA_BYTE_SIZE);
    if (wide < TERA_BYTE_SIZE) return Format("{0:0.##} GB", wide / GIGA_BYTE_SIZE);
    return Format("{0:0.##} TB", wide / TERA_BYTE_SIZE);
}

} // namespace halvek::UtilFile
