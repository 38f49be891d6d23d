/*
 * Reads the sources of a bake and keeps its output folder in step with them. Write and Keep enter
 * each output name in `_produced`, and RemoveLeftovers deletes the files that are not in it, so it
 * has to run after the last of those calls.
 */
#include "bake/workspace.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

namespace halvek {

namespace fs = std::filesystem;

BakeError::BakeError(const FilePath& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

std::string ReadWholeFile(const FilePath& file) {
    std::ifstream stream(file, std::ios::binary);
    // Opening a folder can succeed on some systems, so the file type is checked as well.
    if (!stream || !fs::is_regular_file(file)) throw BakeError(file, "cannot be opened");
    std::string bytes(fs::file_size(file), '\0');
    if (!stream.read(bytes.data(), std::ssize(bytes))) throw BakeError(file, "cannot be read");
    return bytes;
}

Workspace::Workspace(FilePath source, FilePath output)
    : _source(std::move(source)), _output(std::move(output)) {}

std::vector<FilePath> Workspace::Find(const FilePath& folder, std::string_view suffix) const {
    std::vector<FilePath> found;
    if (!fs::is_directory(_source / folder)) return found;
    for (fs::recursive_directory_iterator entry(_source / folder), end; entry != end; ++entry) {
        const std::string name = entry->path().filename().string();
        if (name.starts_with('_')) {
            // Keeps the walk out of a folder of that name; for a file it changes nothing.
            entry.disable_recursion_pending();
        } else if (entry->is_regular_file() && name.ends_with(suffix)) {
            found.push_back(entry->path().lexically_normal());
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(found);
    return found;
}

void Workspace::RequireSafeOutput() const {
    if (!fs::is_directory(_output)) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_output)) {
        if (entry.path().extension() == ".svg")
            throw BakeError(_output, "holds sources, so it cannot be the output");
    }
}

void Workspace::Write(const FilePath& name, std::string_view bytes) {
    // Comes first: it registers the file even if that turns out unchanged, and it takes the mutex
    // itself, which this thread must not hold yet.
    Keep(name);
    const FilePath file = _output / name;
    if (fs::is_regular_file(file) && fs::file_size(file) == bytes.size() && ReadWholeFile(file) == bytes) {
        return;
    }

    const std::scoped_lock lock(_mutex);
    fs::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    // The flush brings a failed write to light here, where it can still be reported.
    if (!stream.write(bytes.data(), std::ssize(bytes)).flush()) throw BakeError(file, "cannot be written");
    ++_writtenCount;
}

void Workspace::Keep(const FilePath& name) {
    const std::scoped_lock lock(_mutex);
    if (!_produced.insert(name.lexically_normal()).second) {
        throw BakeError(name, "two sources both produce this file");
    }
}

void Workspace::RemoveLeftovers() const {
    if (!fs::is_directory(_output)) return;
    // Collected first, since removing files during the walk would leave unspecified what the
    // iterator sees.
    std::vector<FilePath> leftovers;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_output)) {
        if (entry.is_regular_file() && !_produced.contains(entry.path().lexically_relative(_output))) {
            leftovers.push_back(entry.path());
        }
    }
    for (const FilePath& file : leftovers) fs::remove(file);
}

} // namespace halvek
