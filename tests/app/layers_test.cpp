/*
 * Reads the include lines of every file under the source folder and checks each against a table of
 * folder heights. A header within the table must not lie higher than the file that includes it;
 * one outside it must not belong to a device library unless the file is in the platform folder.
 */
#include "support/test_paths.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace halvek {
namespace {

/// The folders of `src/`, lowest first; those of equal height call each other. Only `app` sees the platform.
constexpr std::pair<std::string_view, int> kLayerHeights[] = {
    {"engine/", 0},      {"foundation/", 1},   {"framework/", 2},  {"game/data/", 3},
    {"game/battle/", 4}, {"game/monster/", 4}, {"game/stage/", 4}, {"services/", 5},
    {"game/meta/", 6},   {"ui/", 7},           {"platform/", 8},   {"app/", 9}};
// Matched as prefixes of the header's name, so "SDL" covers SDL.h as well as anything in a folder
// such as SDL2/.
constexpr std::string_view kDeviceHeaders[] = {"SDL",   "GL",      "EGL",    "AL/", "al.h",
                                               "alc.h", "alext.h", "sqlite", "curl"};

// Empty for a path outside the table, such as a standard header.
std::optional<int> LayerHeightOf(std::string_view path) {
    for (const auto& [folder, height] : kLayerHeights) {
        if (path.starts_with(folder)) return height;
    }
    return {};
}

bool MayInclude(std::string_view file, std::string_view header) {
    const std::optional<int> height = LayerHeightOf(header);
    if (file.starts_with("platform/")) {
        // Height alone would let the platform include the game's folders, which lie below it. It
        // is held to the engine, itself and outside headers.
        return !height || header.starts_with("engine/") || header.starts_with("platform/");
    }
    // Equal heights pass, so battle may include stage. A file outside the table has an empty
    // height, which compares less than any number, so it may include none of the layers.
    if (height) return height <= LayerHeightOf(file);
    return std::ranges::none_of(kDeviceHeaders,
                                [&](std::string_view name) { return header.starts_with(name); });
}

// The linker cannot see a breach that lies in headers alone.
TEST(Layers, EachIncludesOnlyThoseBelowItAndOnlyThePlatformIncludesDeviceLibraries) {
    constexpr std::string_view kDirective = "#include ";
    const std::filesystem::path root = SourcePath("src");
    int includes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string file = entry.path().lexically_relative(root);
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            if (!line.starts_with(kDirective)) continue;
            ++includes;
            // The extra 1 skips the opening quote or bracket. The closing one stays on, which does
            // not matter to a prefix test.
            EXPECT_TRUE(MayInclude(file, line.substr(kDirective.size() + 1))) << file << ": " << line;
        }
    }
    // An empty walk would otherwise pass without having checked anything.
    EXPECT_GT(includes, 0);
}

} // namespace
} // namespace halvek
