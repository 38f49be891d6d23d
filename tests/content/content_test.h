#pragma once

#include <set>

#include "engine/reflect/fields.h"
#include "engine/resources/text_asset.h"
#include "foundation/data/json_serialization_binder.h"
#include "support/engine_test.h"

namespace halvek {

/// Checks the baked content. The game logs nothing about a row that names what does not exist, so this is
/// where that is found. Each area of the game adds a file of tests on this fixture.
class ContentTest : public EngineTest {
protected:
    /// Registers every type, and loads the profile's tables and the settings.
    ContentTest();

    /// The id must have a text in every language.
    void ExpectText(const std::string& id) const;
    static void ExpectSprite(const std::string& path);
    /// A soldier or a hero.
    static void ExpectUnit(int characterId);
    /// An amount of 0 is an unused place, and passes.
    static void ExpectCurrency(int currency, std::int64_t amount);

    /// The file must read as a `T` with no member left over, as a misspelt one would be.
    template <class T>
    static void ExpectFileOf(const std::string& name) {
        const auto file = Resources::Load<TextAsset>(name);
        ASSERT_TRUE(file) << name << " is missing";
        T value;
        EXPECT_NO_THROW(StrictReader().Read(value, Json::Parse(file->text))) << name;
    }

    template <class Row>
    static void ExpectRowsOf(const std::string& name) {
        ExpectFileOf<std::vector<std::shared_ptr<Row>>>(name);
    }

private:
    struct StrictReader : JsonReader {
        StrictReader() : JsonReader(UnknownMembers::Refuse) {}
        const TypeInfo* BindType(const std::string& name) override {
            return JsonSerializationBinder::Instance.Bind(name);
        }
    };

    std::set<std::string> _translatedIds;
};

} // namespace halvek
