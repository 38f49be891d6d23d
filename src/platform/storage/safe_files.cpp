/*
 * Writes files by way of a synced draft and picks free names for damaged ones. `NextAsidePath`
 * only looks for a name and creates nothing, so the caller has to use it before asking for
 * another.
 */
#include "platform/storage/safe_files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <system_error>

namespace halvek {
namespace {

bool WriteThroughToDisk(const std::string& path, std::string_view contents) {
    const auto closeFile = [](std::FILE* file) { std::fclose(file); };
    const std::unique_ptr<std::FILE, decltype(closeFile)> file(std::fopen(path.c_str(), "wbe"));
    // `fsync` sees only what has left the stdio buffer, so the flush comes first. Both must
    // succeed before the rename, or a power cut could leave the real name on incomplete contents.
    return file && std::fwrite(contents.data(), 1, contents.size(), file.get()) == contents.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

} // namespace

std::string NextAsidePath(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string candidate = fmt::format("{}.damaged-{}", path, number);
        if (!std::filesystem::exists(candidate)) return candidate;
    }
}

void ReplaceFile(const std::string& path, std::string_view contents) {
    // The draft lies beside its target because `rename` cannot cross file systems.
    const std::string draft = path + ".new";
    if (WriteThroughToDisk(draft, contents) && std::rename(draft.c_str(), path.c_str()) == 0) return;
    // `unlink` may change `errno`, so it is read first.
    const int reason = errno;
    unlink(draft.c_str());
    throw std::system_error(reason, std::generic_category(), fmt::format("Cannot write {}", path));
}

} // namespace halvek
