/*
 * Answers file requests from memory first and then from the mounted folders, and keeps each loaded
 * asset under its type and path. One `ResourceStore` holds all of this state, so `Mount` or `Put`
 * must come before a load that needs the content. Deferred loads wait in the same store until
 * `RunDeferred` takes a few of them.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <typeindex>

#include "engine/core/errors.h"

namespace halvek {
namespace {

// The most that one `RunDeferred` call starts: ten queued pieces take three calls, of 4, 4 and 2.
constexpr std::size_t kBackgroundLoadsPerFrame = 4;

struct ResourceStore {
    std::deque<std::filesystem::path> folders;
    std::map<std::string, std::string, std::less<>> memoryFiles;
    // The type is part of the key, so one path can be held as two kinds, and casting the `void`
    // pointer back in `Load` always meets the type that was stored.
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> assets;
    std::deque<Handler<void()>> deferred;
};

/// Never freed: assets may hold devices that are gone by the time static objects are.
ResourceStore& Store() {
    static ResourceStore& store = *new ResourceStore;
    return store;
}

// Compares whole path components: "a..b/c" passes, while "a/../b" is refused even though it would
// end up inside.
bool StaysInContent(std::string_view file) {
    const std::filesystem::path path(file);
    return path.is_relative() && file.find('\0') == file.npos && std::ranges::find(path, "..") == path.end();
}

std::optional<std::filesystem::path> Locate(std::string_view file) {
    if (!StaysInContent(file)) return std::nullopt;
    for (const std::filesystem::path& folder : Store().folders) {
        std::error_code unreadable;
        if (std::filesystem::is_regular_file(folder / file, unreadable)) return folder / file;
    }
    return std::nullopt;
}

} // namespace

void Resources::Mount(std::string folder) {
    Store().folders.emplace_front(std::move(folder));
}

void Resources::Put(std::string file, std::string bytes) {
    Store().memoryFiles.insert_or_assign(std::move(file), std::move(bytes));
}

void Resources::Clear() {
    Store() = {};
}

std::optional<std::string> Resources::ReadFile(std::string_view file) {
    if (const auto found = Store().memoryFiles.find(file); found != Store().memoryFiles.end()) {
        return found->second;
    }
    const auto path = Locate(file);
    if (!path) return std::nullopt;
    std::ifstream stream(*path, std::ios::binary | std::ios::ate);
    // The stream was opened at its end, so `tellg` gives the size; a failed `tellg` gives -1,
    // which becomes 0.
    if (!stream) return std::nullopt;
    // Sized once: a string grown while reading holds up to twice the file for as long as an asset keeps it.
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(stream.tellg(), 0)), '\0');
    stream.seekg(0);
    stream.read(bytes.data(), std::ssize(bytes));
    // Cuts the string to what was really read, should the file have come up shorter than its size.
    bytes.resize(static_cast<std::size_t>(stream.gcount()));
    return bytes;
}

bool Resources::HasFile(std::string_view file) {
    return Store().memoryFiles.contains(file) || Locate(file);
}

std::vector<std::string> Resources::ListFiles(std::string_view folder) {
    if (!StaysInContent(folder)) return {};
    // Joining with "" adds the closing slash, so "sounds" becomes "sounds/" and does not match
    // "sounds2/a".
    const std::string prefix = (std::filesystem::path(folder) / "").generic_string();
    // Sorts the names, and lists a file found in several places once.
    std::set<std::string> files;
    for (const auto& [file, bytes] : Store().memoryFiles) {
        if (file.starts_with(prefix)) files.insert(file);
    }
    for (const std::filesystem::path& root : Store().folders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing)) {
            if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(root).generic_string());
        }
    }
    return {files.begin(), files.end()};
}

std::shared_ptr<void> Resources::LoadCached(const std::type_info& kind, const std::string& path,
                                            Loader loader) {
    const std::pair<std::type_index, std::string> key(kind, path);
    if (const auto found = Store().assets.find(key); found != Store().assets.end()) return found->second;

    std::shared_ptr<void> asset;
    Errors::Guard(path, [&] { asset = loader(path); });
    // A failed load is not remembered, so the next request runs the loader again.
    if (asset) Store().assets.emplace(key, asset);
    return asset;
}

void Resources::Forget(const std::type_info& kind, const std::string& path) {
    Store().assets.erase({kind, path});
}

void Resources::Defer(Handler<void()> work) {
    Store().deferred.push_back(std::move(work));
}

void Resources::RunDeferred() {
    std::deque<Handler<void()>>& deferred = Store().deferred;
    // Counted before any work runs, so what a piece of work queues itself waits behind the others.
    for (auto left = std::min(deferred.size(), kBackgroundLoadsPerFrame); left > 0; --left) {
        // Taken off the queue before it runs, so that work which throws is not tried again.
        const Handler<void()> work = std::move(deferred.front());
        deferred.pop_front();
        Errors::Guard("background load", work);
    }
}

void Resources::UnloadUnused() {
    // One asset may be the last holder of another.
    while (std::erase_if(Store().assets, [](const auto& entry) { return entry.second.use_count() == 1; })) {
    }
}

} // namespace halvek
