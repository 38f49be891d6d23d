/*
 * Finds a data file by a name that may lack its extension, and reads it afresh at each load.
 */
#include "engine/resources/text_asset.h"

#include "engine/resources/resources.h"

namespace halvek {
namespace {

std::optional<std::string> TextFileOf(const std::string& path) {
    // The exact name goes first, then the extensions in this order: with both "waves.json" and
    // "waves.csv" present, "waves" means the former.
    for (const char* extension : {"", ".json", ".csv", ".txt", ".bytes"}) {
        std::string file = "data/" + path + extension;
        if (Resources::HasFile(file)) return file;
    }
    return std::nullopt;
}

} // namespace

bool TextAsset::Exists(const std::string& path) {
    return TextFileOf(path).has_value();
}

std::shared_ptr<TextAsset> TextAsset::Load(const std::string& path) {
    const auto file = TextFileOf(path);
    auto text = file ? Resources::ReadFile(*file) : std::nullopt;
    // Null if no file matches or reading fails; `name` stays as asked for, without an added
    // extension.
    return text ? std::make_shared<TextAsset>(TextAsset{path, std::move(*text)}) : nullptr;
}

} // namespace halvek
