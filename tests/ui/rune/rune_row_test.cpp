/*
 * Gives one rune row two price lists in turn, to check that gold is told apart from the other
 * costs and that the shorter list clears what the longer one left.
 */
#include "engine/widgets/label.h"
#include "support/journey_test.h"
#include "ui/rune/ui_rune_list_item.h"
#include "ui/ui_types.h"

namespace halvek {
namespace {

class RuneRowTest : public JourneyTest {
protected:
    RuneRowTest() { RegisterUiTypes(); }

    static const std::string& TextOf(const Object& root, std::string_view path) {
        return root.Find(path)->GetComponent<Label>()->text();
    }
};

TEST_F(RuneRowTest, ShowsGoldWhereverItStandsAndNoStaleCost) {
    const Ref<Object> row = Build(R"({"base": "Screens/Rune/Row"})", "Row");
    const auto item = row->GetComponent<UIRuneListItem>();
    const auto isShown = [&](const char* cost) { return row->FindDescendant(cost)->activeSelf(); };

    item->SetPrices(
        {{CURRENCY::SCROLL_HP, 1}, {CURRENCY::COIN_FIRE, 2}, {CURRENCY::COIN_WOOD, 3}, {CURRENCY::GOLD, 70}});
    // Gold stands last here, yet goes to the raise button; the other three fill Cost1 to Cost3.
    EXPECT_EQ(TextOf(*row, "Raise/Price/Value"), "70");
    EXPECT_TRUE(isShown("Cost3"));

    item->SetPrices({{CURRENCY::SCROLL_HP, 4}, {CURRENCY::GOLD, 90}});
    // The amount owned comes before the amount needed, and none is owned.
    EXPECT_EQ(TextOf(*row, "Texts/Costs/Cost1/Bar/Value"), "0/4");
    EXPECT_FALSE(isShown("Cost2"));
}

} // namespace
} // namespace halvek
