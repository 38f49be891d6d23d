/*
 * Feeds short table sources to the expander and compares the rows it produces, or the error it
 * raises, with what is expected. Both sides are parsed and dumped again, so spacing does not
 * matter.
 */
#include "bake/table_expander.h"

#include <gmock/gmock.h>

#include "engine/reflect/json.h"

namespace halvek {

namespace {

// The three numbers of hp are a start, a step and a growth of the step. For key n the value is 10
// + 2(n - 1) + n(n - 1)/2, which gives 10, 13 and 17 for keys 1 to 3.
constexpr const char* kTestCurves = R"({"hp": [10, 2, 1], "steps": {"first": 3}})";

TEST(TableExpander, ExpandsPresetsElementsRangesAndCurves) {
    // A row's own members win over its preset's, and a preset's over those of the one it is like.
    // In the third case the later range touches keys 1 and 3 only, so key 2 keeps the 8 of its
    // cycle. In the last, hp times 0.25 is 2.5, 0.5 and 0.25, which the Gold members round to 3, 1
    // and 0.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"presets": {"a": {"x": 1, "y": 1}, "b": {"$like": "a", "y": 2}}, "rows": [{"$like": "b", "Key": 1, "x": 5}]})",
         R"([{"x": 5, "y": 2, "Key": 1}])"},
        {R"([{"$each": "element", "Id": "3{e}1", "in": [{"n": "{Element}"}], "v": {"$byElement": [5, 6, 7, 8]}}])",
         R"([{"Id": 311, "in": [{"n": "Neutral"}], "v": 5}, {"Id": 321, "in": [{"n": "Fire"}], "v": 6},
             {"Id": 331, "in": [{"n": "Water"}], "v": 7}, {"Id": 341, "in": [{"n": "Wood"}], "v": 8}])"},
        {R"([{"Key": {"$range": [1, 3]}, "c": {"$cycle": [7, 8]}, "v": {"$curve": "hp"}},
             {"Key": {"$range": [1, 3, 2]}, "c": 0}])",
         R"([{"Key": 1, "c": 0, "v": 10}, {"Key": 2, "c": 8, "v": 13}, {"Key": 3, "c": 0, "v": 17}])"},
        {R"({"HP_*": ["hp", 0.25], "Gold*": ["hp", 0.25], "s": {"$curve": "steps"}})",
         R"({"HP_Base": 2.5, "HP_Add": 0.5, "HP_Add2": 0.25, "GoldBase": 3, "GoldAdd": 1, "GoldAdd2": 0,
             "s": {"first": 3}})"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(Json::Parse(ExpandTable("T", source, kTestCurves).at("T")).Dump(),
                  Json::Parse(expected).Dump());
    }

    // With a file for each element, the third one, c, receives the row of element 3. The text "30"
    // becomes a number in the output.
    const auto lines =
        ExpandTable("T", R"({"fileOfElement": ["a", "b", "c", "d"], "rows": [{"Key": "{e}0"}]})", "{}");
    EXPECT_EQ(lines.at("c"), R"([{"Key":30}])");
}

TEST(TableExpander, NamesWhatIsWrongWithASource) {
    // A cycle needs a range to run along, and a range with a step of 0 would never reach its end,
    // so both give the same message. Unknown members that start with a dollar sign are refused by
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"Key": 1}, {"Key": 1}])", "two rows"},
        {R"([{"Key": 1, "$like": "x"}])", "no preset"},
        {R"({"presets": {"a": {"$like": "a"}}, "rows": [{"$like": "a"}]})", "circle"},
        {R"([{"Key": 1, "HP_*": ["typo", 1]}])", "no curve"},
        {R"([{"Key": {"$range": [1, 5, 0]}}])", "no range"},
        {R"([{"Key": 1, "v": {"$cycle": [1]}}])", "no range"},
        {R"([{"Key": 1, "$lik": "a"}])", "$lik"},
    };
    for (const auto& [source, message] : cases) {
        const std::string text = source;
        EXPECT_THAT([&] { ExpandTable("T", text, kTestCurves); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

} // namespace

} // namespace halvek
