#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace halvek {

using FilePath = std::filesystem::path;

/// A fault in a source file. The message starts with the file's name.
class BakeError : public std::runtime_error {
public:
    BakeError(const FilePath& file, std::string_view problem);
};

std::string ReadWholeFile(const FilePath& file);

/// The source and output folders of one bake. It remembers what the bake produced, so that whatever an
/// earlier one left behind can be removed. Safe to use from several threads.
class Workspace {
public:
    Workspace(FilePath source, FilePath output);

    const FilePath& Source() const { return _source; }
    const FilePath& Output() const { return _output; }

    /// The files below a source folder whose names end in `suffix`, sorted. Names that start with an
    /// underscore are material for other files and are left out.
    std::vector<FilePath> Find(const FilePath& folder, std::string_view suffix) const;

    /// A bake clears its output of all it did not produce. This throws when that would cost drawings, as it
    /// would with the two folders mixed up.
    void RequireSafeOutput() const;

    /// Writes an output file, leaving it untouched when it already holds these bytes.
    void Write(const FilePath& name, std::string_view bytes);
    /// Keeps an output file of an earlier bake.
    void Keep(const FilePath& name);
    void RemoveLeftovers() const;

    int WrittenCount() const { return _writtenCount; }

private:
    FilePath _source;
    FilePath _output;
    std::mutex _mutex;
    std::set<FilePath> _produced;
    int _writtenCount = 0;
};

} // namespace halvek
