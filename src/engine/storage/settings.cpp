/*
 * Reads settings from JSON into one flat table of dotted names and answers typed lookups from it.
 * The defaults file fixes which names a load knows and the type of each, and the overrides file
 * can only replace their values. `Load` builds its table apart and puts it in place last, so a
 * file that fails to load leaves the current settings and their change count alone.
 */
#include "engine/storage/settings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

namespace halvek {
namespace {

using SettingTable = std::map<std::string, Settings::Value>;

constinit std::uint64_t s_settingChanges = 0;

SettingTable& CurrentSettings() {
    static SettingTable settings;
    return settings;
}

const char* DescribeSettingType(const Settings::Value& value) {
    // Indexed by the variant's alternative, so the order here must match that of the types in
    // `Settings::Value`.
    constexpr std::array kNames = {"true or false", "a number", "a text"};
    return kNames[value.index()];
}

void FlattenSettings(const nlohmann::json& group, const std::string& prefix, const std::string& path,
                     SettingTable& table) {
    for (const auto& [key, value] : group.items()) {
        // A `volume` of 0.5 inside a group `audio` becomes the number `audio.volume`. The groups
        // themselves leave no entry, so an empty one vanishes.
        const std::string name = prefix + key;
        if (value.is_object()) {
            FlattenSettings(value, name + ".", path, table);
        } else if (value.is_boolean()) {
            table[name] = value.get<bool>();
        } else if (value.is_number()) {
            // Whole numbers become doubles too, so a default of 1 can be overridden with 0.5
            // without a clash of types.
            table[name] = value.get<double>();
        } else if (value.is_string()) {
            table[name] = value.get<std::string>();
        } else {
            // Arrays and nulls end up here.
            throw std::runtime_error(
                fmt::format("{}: \"{}\" must be a text, a number, true or false", path, name));
        }
    }
}

SettingTable ReadSettings(const std::string& path) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("{}: cannot be read", path));

    nlohmann::json root;
    try {
        // The `true` before the last argument has the parser throw on bad input, and the handler
        // below puts the path in front of its message.
        root = nlohmann::json::parse(file, nullptr, true, /*ignore_comments=*/true);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
    }
    if (!root.is_object()) throw std::runtime_error(fmt::format("{}: must hold a JSON object", path));

    SettingTable table;
    FlattenSettings(root, "", path, table);
    return table;
}

void OverrideSettings(SettingTable& table, const std::string& path) {
    for (auto& [name, value] : ReadSettings(path)) {
        const auto known = table.find(name);
        if (known == table.end()) {
            throw std::runtime_error(fmt::format("{}: \"{}\" is not a setting", path, name));
        }
        // A default of 1 cannot be overridden with the text "1", as nothing is converted.
        if (known->second.index() != value.index()) {
            throw std::runtime_error(
                fmt::format("{}: \"{}\" must be {}", path, name, DescribeSettingType(known->second)));
        }
        // The table being walked is a temporary, so its values can be moved out.
        known->second = std::move(value);
    }
}

template <class T>
T GetSetting(const std::string& name) {
    const auto found = CurrentSettings().find(name);
    if (found == CurrentSettings().end()) {
        throw std::runtime_error(fmt::format("The setting \"{}\" does not exist", name));
    }
    if (const T* value = std::get_if<T>(&found->second)) return *value;
    // A default-made `T` serves only to name the type that was asked for.
    throw std::runtime_error(fmt::format("The setting \"{}\" is not {}", name, DescribeSettingType(T{})));
}

} // namespace

void Settings::Load(const std::string& defaultsPath, const std::string& overridesPath) {
    SettingTable table = ReadSettings(defaultsPath);
    // The overrides file may be absent, but absent defaults throw.
    if (std::filesystem::exists(overridesPath)) OverrideSettings(table, overridesPath);
    CurrentSettings() = std::move(table);
    ++s_settingChanges;
}

bool Settings::Has(const std::string& name) {
    return CurrentSettings().contains(name);
}

std::string Settings::GetString(const std::string& name) {
    return GetSetting<std::string>(name);
}

double Settings::GetNumber(const std::string& name) {
    return GetSetting<double>(name);
}

bool Settings::GetBool(const std::string& name) {
    return GetSetting<bool>(name);
}

void Settings::Set(const std::string& name, Value value) {
    // Unlike an override, this can add a name or change its type, after which a getter for the old
    // type throws.
    CurrentSettings()[name] = std::move(value);
    // Counts every call, even one that sets the value already held.
    ++s_settingChanges;
}

std::uint64_t Settings::ChangeCount() {
    return s_settingChanges;
}

} // namespace halvek
