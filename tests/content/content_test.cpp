/*
 * Prepares the real types, hooks, baked files and tables for the content tests, and gives them
 * small checks that say what is missing. The constructor also reads the text table once and
 * remembers the ids that are complete.
 */
#include "content/content_test.h"

#include "app/boot.h"
#include "engine/render/sprite.h"
#include "foundation/data/csv_data.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/halvek_game_settings.h"

namespace halvek {

ContentTest::ContentTest() {
    // The types and hooks come first and the content is mounted before the tables are loaded,
    // since the tables are read from it.
    Boot::RegisterAllTypes();
    Boot::InstallAllHooks();
    MountBakedContent();
    UserManager::LoadTables();

    CSVData texts;
    texts.ParseCSV(Resources::ReadFile("data/StringTable.csv").value());
    for (int line = 1; line < texts.GetLineCount(); ++line) {
        bool isWhole = true;
        for (const char* language : {"TEXT_KOR", "TEXT_ENG", "TEXT_CHI_CAN", "TEXT_CHI_BUN"}) {
            isWhole = isWhole && !texts.GetString(line, language).value_or("").empty();
        }
        // An id with even one empty language is left out, so looking it up later fails just as an
        // unknown id does.
        if (isWhole) _translatedIds.insert(texts.GetString(line, "KEY_TEXT").value_or(""));
    }
}

void ContentTest::ExpectText(const std::string& id) const {
    EXPECT_TRUE(_translatedIds.contains(id)) << "the text \"" << id << "\" is missing in some language";
}

void ContentTest::ExpectSprite(const std::string& path) {
    EXPECT_TRUE(Sprite::Exists(path)) << "there is no sprite \"" << path << '"';
}

void ContentTest::ExpectUnit(int characterId) {
    EXPECT_TRUE(Unit::GetCharacterData(characterId)) << "there is no unit " << characterId;
}

void ContentTest::ExpectCurrency(int currency, std::int64_t amount) {
    EXPECT_GE(amount, 0);
    // The amount is tested first, so no icon is looked up for an unused place.
    EXPECT_TRUE(amount == 0 || SpriteSettings::GetIcon(static_cast<CURRENCY>(currency)))
        << "there is no currency " << currency;
}

} // namespace halvek
