#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace halvek {

/// Keys, addresses and ids that can change without a new build.
///
/// A setting is named by its path through the JSON objects, as in "time.serverUri". The shipped file
/// defines every setting and its type; the player's file may only give them other values. Asking for a
/// setting that does not exist, or as the wrong type, throws.
class Settings {
public:
    using Value = std::variant<bool, double, std::string>;

    /// Reads the defaults and then the overrides, which need not exist. Throws an error that names the
    /// file and the field, and then leaves the settings as they were.
    static void Load(const std::string& defaultsPath, const std::string& overridesPath = {});

    static bool Has(const std::string& name);
    static std::string GetString(const std::string& name);
    static double GetNumber(const std::string& name);
    static bool GetBool(const std::string& name);

    /// Changes or adds a setting until the next `Load`.
    static void Set(const std::string& name, Value value);

    /// Moves on at every `Load` and `Set`: while it stands still, every setting reads as before.
    static std::uint64_t ChangeCount();
};

} // namespace halvek
