#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace halvek {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceTable = std::unordered_map<std::string, PreferenceValue>;

/// New values by name; an empty one deletes its entry.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

/// Where the preferences last between runs. Failures throw, with a message that a player can act on.
class PreferenceFile {
public:
    virtual ~PreferenceFile() = default;

    virtual PreferenceTable Read() = 0;

    /// Stores all of the changes or none of them.
    virtual void Write(const PreferenceChanges& changes) = 0;

    /// Copies what is stored now to a place where nothing overwrites it, and names that place.
    virtual std::string CopyAside() = 0;
};

} // namespace halvek
