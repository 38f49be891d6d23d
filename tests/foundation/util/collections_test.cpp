/*
 * Exercises the container, sequence, cache and weighted-pick helpers, mostly at their edges: empty
 * input, indices out of range, equal keys and changes during iteration. Results are compared as
 * whole sequences, since the order of what remains is part of the contract. The tests of
 * randomness count outcomes over thousands of draws and allow for a spread, so their bounds depend
 * on the number of trials.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

#include "engine/core/ordered_map.h"
#include "foundation/util/color_calculator.h"
#include "foundation/util/enumerable_extensions.h"
#include "foundation/util/least_recently_used_cache.h"

namespace halvek {
namespace {

using testing::ElementsAre;

TEST(Collections, BadIndicesAreForgiven) {
    std::vector<int> three{1, 2, 3}, none;
    EXPECT_EQ(ListExtensions::SafeGetAt(three, -1, 9), 9);
    EXPECT_EQ(ArrayExtensions::ClampGetAt(three, 7), 3);
    EXPECT_EQ(ArrayExtensions::ClampIndex(none, 0), -1);
    EXPECT_FALSE(ArrayExtensions::SafeSetAt(three, 3, 0));
    EXPECT_EQ(ListExtensions::PickRandomElement(none), 0);
    // Unlike the calls above, `PopAt` has no fallback and throws for an index one past the end.
    EXPECT_THROW(ListExtensions::PopAt(three, 3), std::out_of_range);

    // Starts at 9 to show that a failed pick overwrites the output with 0.
    int picked = 9;
    EXPECT_FALSE(DictionaryExtensions::TryPickRandomKey(OrderedMap<int, int>(), picked));
    EXPECT_EQ(picked, 0);
    EXPECT_TRUE(DictionaryExtensions::TryPickRandomValue(OrderedMap<int, int>{{1, 5}}, picked));
    EXPECT_EQ(picked, 5);
}

TEST(Collections, RemovalsKeepTheOrderOfTheRest) {
    std::deque queue{1, 2, 1, 3, 4};
    // Takes out the first 1 alone, leaving 2, 1, 3, 4. Moving the head gives 1, 3, 4, 2, and
    // dropping 3 gives the expected order.
    QueueExtensions::Remove(queue, 1);
    QueueExtensions::MoveHeadToTail(queue);
    QueueExtensions::RemoveRange(queue, std::array{3});
    EXPECT_THAT(queue, ElementsAre(1, 4, 2));

    std::vector<int> stack{1, 2, 1, 3}, seen;
    // The top of the stack is its back, and the 1 nearest the top goes: 1, 2, 3 stays. Removing
    // the other 1 would make the walk below 3, 1, 2.
    StackExtensions::Remove(stack, 1);
    for (const int element : ListExtensions::ReverseIterator(stack)) {
        seen.push_back(element);
        // Shrinking the vector during the walk must not upset the reverse iteration.
        stack.pop_back();
    }
    EXPECT_THAT(seen, ElementsAre(3, 2, 1));
}

TEST(Sequences, TheEarliestOfEqualKeysWins) {
    const std::vector<std::string> words{"ccc", "a", "b", "ddd"};
    const auto length = [](const std::string& word) { return word.size(); };
    EXPECT_EQ(EnumerableExtensions::MinBy(words, length), "a");
    EXPECT_EQ(EnumerableExtensions::MaxBy(words, length), "ccc");
    EXPECT_THROW(EnumerableExtensions::MinBy(std::vector<std::string>(), length), std::logic_error);
    // How often an element repeats does not count: both sides hold just 1 and 2.
    EXPECT_TRUE(EnumerableExtensions::ContainsEquals(std::array{1, 1, 2}, std::array{1, 2, 2}));
}

TEST(Sequences, ShufflesReachEveryOrderEvenly) {
    RandomGenerator random(1);
    OrderedMap<std::string, int> lazy, inPlace;
    for (int trial = 0; trial < 6000; ++trial) {
        std::string letters = "abc", drawn;
        for (const char letter : EnumerableExtensions::Shuffle(letters, random)) drawn += letter;
        ++lazy[drawn];
        // Called for its side effect: it leaves `letters` reordered, and that order is counted.
        EnumerableExtensions::GetRandomItem(random, letters);
        ++inPlace[letters];
    }
    for (const auto& counts : {lazy, inPlace}) {
        // Three letters have 6 orders, so 6000 trials give about 1000 each. The bound of 900
        // leaves room for chance.
        EXPECT_THAT(counts.Values(), testing::AllOf(testing::SizeIs(6), testing::Each(testing::Gt(900))));
    }
}

Routine CoIdleFor(int steps) {
    while (steps-- > 0) co_yield WaitSeconds(99);
}

TEST(Sequences, RoutinesAreSteppedTogetherUntilTheLastEnds) {
    std::vector<Routine> routines;
    for (const int steps : {1, 3}) routines.push_back(CoIdleFor(steps));
    Routine together = EnumerableExtensions::CoWaitEnumerators(std::move(routines));
    int passes = 0;
    while (together.Step()) ++passes;
    // The longest routine sets the number of passes. Run one after the other, 1 and 3 steps would
    // make 4.
    EXPECT_EQ(passes, 3);
}

TEST(LeastRecentlyUsedCache, OnlyEvictionDestroys) {
    std::vector<int> destroyed;
    LeastRecentlyUsedCache<char, int> cache(2, [&](int value) { destroyed.push_back(value); });
    int value = 0;
    cache.Set('a', 1);
    cache.Set('b', 2);
    // Reading 'a' makes it the most recent, so adding 'c' evicts 'b' and destroys 2. Replacing the
    // 1 under 'a' and clearing the cache destroy nothing.
    EXPECT_TRUE(cache.TryGetValue('a', value));
    cache.Set('c', 3);
    cache.Set('a', 4);
    EXPECT_FALSE(cache.TryGetValue('b', value));
    EXPECT_FALSE(cache.TryRemoveTail(value));
    EXPECT_THAT(cache.GetAll(), ElementsAre(4, 3));
    cache.Clear();
    EXPECT_THAT(destroyed, ElementsAre(2));
}

TEST(WeightedValues, AGradientBlendsOnlyItsInnerStops) {
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1);
    ColorCalculator gradient;
    EXPECT_EQ(gradient.GetColor(0.5f), Color::Clear());
    for (const Color& stop : {red, green, blue})
        gradient.listValues()->push_back(std::make_shared<ColorValue>(1, stop));
    EXPECT_EQ(gradient.GetColor(0.2f), red);
    // With equal weights each stop covers a third. 0.5 lies midway through the second third and
    // mixes red and green by halves, while the outer thirds stay pure.
    EXPECT_EQ(gradient.GetColor(0.5f), Color(0.5f, 0.5f, 0));
    EXPECT_EQ(gradient.GetColor(0.9f), blue);
}

TEST(WeightedValues, PicksFollowTheWeights) {
    struct Drops : RandomPick<int> {
        std::shared_ptr<Entries> listValues() const override { return entries; }
        void SetListValues(std::shared_ptr<Entries> values) override { entries = std::move(values); }
        std::shared_ptr<Entries> entries;
    } drops;
    EXPECT_EQ(drops.PickIndex(), -1);

    using Drop = ProportionalValue<int>;
    drops.SetListValues(std::make_shared<Drops::Entries>(
        Drops::Entries{std::make_shared<Drop>(1, 0), nullptr, std::make_shared<Drop>(3, 1)}));
    // The weights 1 and 3 add up to 4, so the first entry reaches up to and including 0.25. The
    // null entry between them has no share, yet it keeps its index.
    EXPECT_EQ(drops.GetIndex01(0.25f), 0);
    EXPECT_EQ(drops.GetIndex01(0.3f), 2);
    int heavyPicks = 0;
    // The values are 0 and 1, so their sum counts the heavy picks: 3/4 of 4000 is 3000.
    for (int trial = 0; trial < 4000; ++trial) heavyPicks += drops.PickValue();
    EXPECT_NEAR(heavyPicks, 3000, 120);
}

} // namespace
} // namespace halvek
