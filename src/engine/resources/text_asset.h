#pragma once

#include <memory>
#include <string>

namespace halvek {

/// The text or raw bytes of a file below "data/". Its name may leave out ".json", ".csv", ".txt" or ".bytes".
struct TextAsset {
    static bool Exists(const std::string& path);
    static std::shared_ptr<TextAsset> Load(const std::string& path);

    std::string name;
    std::string text;
};

} // namespace halvek
