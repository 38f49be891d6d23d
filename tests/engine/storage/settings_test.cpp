/*
 * Checks how a player's settings file is laid over the defaults and how mistakes in it are
 * reported. Both files are loaded together, and values are read back by dotted path.
 */
#include "engine/storage/settings.h"

#include <gmock/gmock.h>

#include "support/scratch_folder.h"

namespace halvek {
namespace {

TEST(SettingsTest, ThePlayersFileOverridesTheDefaultsAndAMistakeNamesFileAndField) {
    const ScratchFolder folder;
    const std::string defaults =
        folder.Write("defaults.json", R"({"ads": {"id": "a", "limit": 3, "on": true}})");
    // A player's file that does not exist is no error, so this load must not throw.
    Settings::Load(defaults, folder / "absent.json");
    Settings::Load(defaults, folder.Write("mine.json", R"({"ads": {"limit": 5}})"));
    EXPECT_EQ(Settings::GetString("ads.id"), "a");
    EXPECT_EQ(Settings::GetNumber("ads.limit"), 5);
    EXPECT_THROW(Settings::GetBool("ads.id"), std::runtime_error);

    // The defaults decide which fields exist and their types: "5" is refused because the default
    // limit is a number, and limt because no default has that name.
    const std::pair<const char*, const char*> mistakes[] = {
        {R"({"ads": {"limit": "5"}})", "\"ads.limit\" must be a number"},
        {R"({"ads": {"limt": 5}})", "\"ads.limt\" is not a setting"},
        {R"({"ads": {"id": null}})", "\"ads.id\" must be"},
        {"{\n\"ads\": ", "line 2"},
        {"[]", "JSON object"},
    };
    for (const auto& [text, message] : mistakes) {
        const std::string path = folder.Write("mine.json", text);
        EXPECT_THAT([&] { Settings::Load(defaults, path); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::AllOf(testing::HasSubstr(path), testing::HasSubstr(message))));
        // A refused file must leave the last good load in place, so the limit is still 5 and not
        // the default 3.
        EXPECT_EQ(Settings::GetNumber("ads.limit"), 5);
    }
}

} // namespace
} // namespace halvek
