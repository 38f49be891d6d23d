/*
 * Hands links, files and messages to the desktop's opener program, and saves pictures to a gallery
 * folder. Sharing ends in OpenUrl, which remembers the address and starts the opener as a separate
 * process.
 */
#include "platform/online/desktop_shell.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/core/errors.h"
#include "engine/core/strings.h"
#include "platform/storage/safe_files.h"

namespace halvek {
namespace {

// Takes copies because the argument array needs writable strings.
void Launch(std::string program, std::string argument) {
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error comes back as the result, not through errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return Errors::Report(fmt::format("Cannot start {}: {}", program, std::strerror(error)));
    }
    // An opener may live as long as the browser it starts.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

void DesktopShell::OpenUrl(const std::string& url) {
    // A leading dash would make it an option of the opener.
    if (url.empty() || url.starts_with('-')) return;
    // Remembered even when no opener is set and nothing gets started.
    _lastOpened = url;
    if (!_opener.empty()) Launch(_opener, url);
}

void DesktopShell::Share(const ShareRequest& request) {
    // An absolute path begins with a slash, so a file name with a leading dash still passes
    // OpenUrl's check.
    if (!request.file.empty()) return OpenUrl(std::filesystem::absolute(request.file));
    OpenUrl(fmt::format("mailto:?subject={}&body={}", PercentEncoded(request.subject),
                        PercentEncoded(request.text)));
}

std::string DesktopShell::AddToGallery(std::string_view png, const std::string& title, const std::string&) {
    std::filesystem::create_directories(_galleryFolder);
    std::string path = fmt::format("{}/{}.png", _galleryFolder, title);
    // Existing pictures are kept: a second "Sunset" becomes Sunset-2.png, a third Sunset-3.png.
    for (int copy = 2; std::filesystem::exists(path); ++copy) {
        path = fmt::format("{}/{}-{}.png", _galleryFolder, title, copy);
    }
    ReplaceFile(path, png);
    return path;
}

} // namespace halvek
