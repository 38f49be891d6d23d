/*
 * Loads keyed rows from JSON text and checks the table they form, along with the JSON helpers
 * beneath it. The fixture registers the classes that JSON may name and replaces the stored text
 * before a load. The table belongs to the row class and not to a test, so whatever one load leaves
 * behind is there until the next. Further tests cover class names in JSON, written output, layered
 * sources, binary JSON and lookup by level.
 */
#include "foundation/data/table_data.h"

#include "foundation/data/base_data.h"
#include "foundation/data/vector_types.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct RowShape {
    static void Describe(Fields<RowShape>& fields) { HALVEK_FIELDS(fields, Offset); }
    virtual ~RowShape() = default;

    Vector3f Offset;
};

// Adds nothing to its base, so only the class name in the JSON can tell the two apart.
struct RowCircle : RowShape {};

// The table reaches the key through Id and SetId. The level equals the key, so the entries of the
// level test stand at 10, 20 and 30.
struct SampleRow : TableData<int, SampleRow> {
    static void Describe(Fields<SampleRow>& fields) { HALVEK_FIELDS(fields, Key, Name, Rate, Shape); }
    int Id() const override { return Key; }
    void SetId(int id) override { Key = id; }
    int level() const { return Key; }

    int Key = 0;
    std::string Name;
    float Rate = 1;
    std::shared_ptr<RowShape> Shape;
};

class TableDataTest : public EngineTest {
protected:
    TableDataTest() { Types::Register<RowCircle, SampleRow>(); }

    static void LoadRows(std::string text) {
        // Clears the resources first, so that an earlier text under the same name cannot be served
        // again.
        Resources::Clear();
        Resources::Put("data/Sample.json", std::move(text));
        SampleRow::Load("Sample");
    }
};

TEST_F(TableDataTest, RowsKeepTheOrderOfTheFileAndALaterOneWins) {
    // The comments hold unpaired quotes and the string holds an escaped quote and a double slash,
    // so comments cannot be stripped without following the strings. The last comment ends with the
    // text.
    LoadRows(R"([{"Key": 7, "Name": "first"}, // a "quote in a comment
                 {"Key": 3, "Name": "https://a\"//b", "Unknown": 1}, /* 5" // */
                 {"Key": 7, "Name": "second"}] // no line break)");
    EXPECT_TRUE(SampleRow::isLoaded);
    // The repeated key keeps its first place in the order but takes the later row.
    EXPECT_THAT(SampleRow::Table().Keys(), ElementsAre(7, 3));
    EXPECT_EQ(SampleRow::GetData(7)->Name, "second");
    EXPECT_EQ(SampleRow::GetData(3)->Name, "https://a\"//b");
    EXPECT_EQ(SampleRow::GetData(3)->Rate, 1);
    EXPECT_EQ(Table::TryGet(SampleRow::Table(), 4), nullptr);
}

TEST_F(TableDataTest, AFailedLoadLeavesTheTableEmpty) {
    for (const char* text : {"null", "[{", R"([{"Key": "x"}])"}) {
        // A good load comes first, so an empty table afterwards shows that the failed load cleared
        // it.
        LoadRows(R"([{"Key": 1}])");
        LoadRows(text);
        EXPECT_FALSE(SampleRow::isLoaded) << text;
        EXPECT_TRUE(SampleRow::Table().empty());
    }
    // Three texts failed but only two errors are reported, so one of them fails silently.
    EXPECT_THAT(Errors::Take(), ElementsAre(HasSubstr("Sample"), HasSubstr("Key")));
    // A null row inside the array is thrown to the caller instead of being reported.
    EXPECT_THROW(LoadRows(R"([{"Key": 1}, null])"), JsonError);
    EXPECT_FALSE(SampleRow::isLoaded);
}

TEST_F(TableDataTest, OnlyRegisteredClassesOfTheDeclaredTypeCanBeNamed) {
    const auto outcome = [](const std::string& name) -> std::string {
        try {
            const auto shape =
                JsonHelper::DeserializeObject<std::shared_ptr<RowShape>>("{\"$type\": \"" + name + "\"}");
            return dynamic_cast<RowCircle*>(shape.get()) ? "circle" : "other";
        } catch (const JsonError& error) {
            return error.what();
        }
    };
    for (const char* name : {"RowCircle", "RowCircle, GameCommon.Data", "Velgrin.RowCircle, Halvek"}) {
        EXPECT_EQ(outcome(name), "circle");
    }
    // A prefixed name needs its assembly, and with the assembly that the writer uses the prefix is
    // required too. SampleRow is registered but is no RowShape, so it is refused for its type.
    EXPECT_THAT(outcome("Velgrin.RowCircle"), HasSubstr("no class"));
    EXPECT_THAT(outcome("SampleRow"), HasSubstr("cannot be made"));
    EXPECT_EQ(outcome("RowCircle, Other"), "Could not load assembly 'Other'.");
    EXPECT_EQ(outcome("RowCircle, Halvek"), "Could not find type 'RowCircle' in assembly 'Halvek'.");
}

TEST_F(TableDataTest, WrittenJsonOmitsDefaultsAndNamesDerivedClasses) {
    const auto row = JsonHelper::DeserializeObject<SampleRow>(
        R"({"Rate": 0, "Shape": {"$type": "RowCircle", "Offset": [1, 2]}})");
    // The full name is written although the short one was read, and the two given numbers of the
    // offset are filled up with a 0. A Rate of 0 is left out even though the member starts at 1.
    EXPECT_EQ(Json::Parse(JsonHelper::SerializeObject(row))["Shape"],
              Json::Parse(R"({"$type": "Velgrin.RowCircle, Halvek", "Offset": [1, 2, 0]})"));
    EXPECT_THAT(JsonHelper::SerializeObject(row), testing::Not(HasSubstr("Rate")));
    EXPECT_THROW(row.Shape->Offset[3], std::out_of_range);
}

TEST_F(TableDataTest, LaterSourcesAreLaidOverEarlierOnes) {
    const TextAsset base{"base", R"({"Key": 1, "Name": "kept"})"};
    // Only the keys present in the later source replace earlier values. One missing source makes
    // the whole result null.
    const auto row = JsonAssetHelper::LoadFromJson<SampleRow>(base, TextAsset{"patch", R"({"Key": 2})"});
    EXPECT_EQ(row->Key, 2);
    EXPECT_EQ(row->Name, "kept");
    EXPECT_EQ(JsonAssetHelper::LoadFromJson<SampleRow>(base, "missing"), nullptr);
}

TEST_F(TableDataTest, BinaryJsonMayStandForAnArray) {
    // A document whose keys are "0" and "1" is read as a list of its two values.
    const Bytes bson{19, 0, 0, 0, 16, '0', 0, 8, 0, 0, 0, 16, '1', 0, 9, 0, 0, 0, 0};
    EXPECT_EQ(JsonHelper::DeserializeObjectFromData<std::vector<int>>(bson), (std::vector{8, 9}));
}

TEST_F(TableDataTest, LevelDataServesTheLevelsBelowEachEntry) {
    LoadRows(R"([{"Key": 10}, {"Key": 20}, {"Key": 30}])");
    const LevelData<SampleRow> levels{SampleRow::Table().Values()};
    // An entry serves the levels below its own, so level 10 already belongs to entry 20. Nothing
    // lies above 30, so the last entry serves that level too.
    EXPECT_EQ(levels.GetData(10)->Key, 20);
    EXPECT_EQ(levels.GetData(30)->Key, 30);
}

} // namespace
} // namespace halvek
