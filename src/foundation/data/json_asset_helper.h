#pragma once

#include "engine/resources/text_asset.h"
#include "foundation/data/json_helper.h"
#include "foundation/data/util_file.h"

namespace halvek {

/// Reads the game's data files. A source is a text asset or the name of one.
class JsonAssetHelper {
public:
    static constexpr const JsonSerializerSettings& SerializerSettings = JsonHelper::SerializerSettings;
    static constexpr const JsonSerializerSettings& DeserializerSettings = JsonHelper::DeserializerSettings;

    /// The text without its line comments; none when there is no such asset.
    static std::optional<std::string> LoadJson(const std::string& source);
    static std::optional<std::string> LoadJson(const TextAsset& source);

    /// Reads the sources into one object, each over those before it. Gives null, and never throws, when one
    /// is missing or damaged; a damaged one is also reported as an error.
    template <class T, class... Sources>
    static std::shared_ptr<T> LoadFromJson(const Sources&... sources) {
        std::shared_ptr<T> result;
        return (ReadSource(result, sources) && ...) ? result : nullptr;
    }

    template <class T>
    static void SaveJson(const std::string& path, const T& value) {
        UtilFile::WriteAll(path, JsonHelper::SerializeObject(value, Formatting::Indented));
    }

private:
    template <class T>
    static bool ReadSource(std::shared_ptr<T>& result, const auto& source) {
        const std::optional<std::string> text = LoadJson(source);
        if (!text) {
            LogMissing(TypeOf<T>());
            return false;
        }
        try {
            if (result) {
                JsonHelper::PopulateObject(*text, *result);
            } else {
                JsonHelper::PopulateObject(*text, result);
            }
            return true;
        } catch (const std::exception& error) {
            ReportDamaged(TypeOf<T>(), NameOf(source), error);
            return false;
        }
    }

    static std::string NameOf(const std::string& source) { return source; }
    static std::string NameOf(const TextAsset& source) { return source.name; }

    static void LogMissing(const TypeInfo& type);
    static void ReportDamaged(const TypeInfo& type, const std::string& source, const std::exception& error);
};

} // namespace halvek
