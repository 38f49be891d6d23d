/*
 * Finds, makes and locks the folder for the player's data. The constructor goes from creating to
 * checking to locking, and a failure at any step becomes an exception with advice for the player.
 * The descriptor in `_lock` carries the lock until the destructor closes it.
 */
#include "platform/storage/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace halvek {
namespace {

[[noreturn]] void RefuseDataFolder(const std::string& path, const std::string& reason) {
    throw std::runtime_error(
        fmt::format("Halvek cannot save to {}: {}. Make it writable, or name another folder with --data-dir.",
                    path, reason));
}

} // namespace

std::string DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is passed over, as the XDG convention asks, and the home folder is used
    // instead.
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/halvek", dataHome);
    const char* home = std::getenv("HOME");
    if (home && *home) return fmt::format("{}/.local/share/halvek", home);
    throw std::runtime_error("Halvek cannot find your home folder. Name a folder with --data-dir.");
}

DataFolder::DataFolder(std::string path) : _path(std::move(path)) {
    std::error_code error;
    std::filesystem::create_directories(_path, error);
    if (error) RefuseDataFolder(_path, error.message());
    if (access(_path.c_str(), W_OK) != 0) RefuseDataFolder(_path, std::strerror(errno));

    // The folder itself is locked, so no lock file is left behind. `O_CLOEXEC` keeps the
    // descriptor out of programs the game starts, which could otherwise hold the lock after the
    // game has ended.
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) RefuseDataFolder(_path, std::strerror(errno));
    // `LOCK_NB` makes a second game fail at once instead of waiting for the first to end.
    if (flock(_lock, LOCK_EX | LOCK_NB) == 0) return;

    // `close` may change `errno`, so the reason is saved first. The destructor will not run after
    // a throw from here, hence the close by hand.
    const int reason = errno;
    close(_lock);
    if (reason != EWOULDBLOCK) RefuseDataFolder(_path, std::strerror(reason));
    throw std::runtime_error(fmt::format(
        "Halvek is already running on {}. Close it first, or name another folder with --data-dir.", _path));
}

DataFolder::~DataFolder() {
    close(_lock);
}

std::string DataFolder::Resolve(const std::string& name) const {
    return std::filesystem::path(_path) / name;
}

} // namespace halvek
