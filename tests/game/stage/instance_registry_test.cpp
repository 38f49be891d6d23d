#include "game/stage/waves/instance_registry.h"

#include <gtest/gtest.h>

namespace halvek {
namespace {

// Handles are plain numbers here: 0 is the empty one, and each id is given ten times itself.
using Registry = InstanceRegistry<int>;

std::vector<int> Expected(std::initializer_list<std::int64_t> ids) {
    std::vector<int> values;
    for (const std::int64_t id : ids) values.push_back(static_cast<int>(id * 10));
    return values;
}

TEST(InstanceRegistryTest, KeepsIdOrderThroughRemovalsAndReturns) {
    Registry registry;
    for (const std::int64_t id : {1, 2, 3, 4, 5}) registry.Set(id, static_cast<int>(id * 10));
    registry.Remove(2);
    registry.Remove(4);
    registry.Remove(9);
    EXPECT_EQ(registry.Get(2), 0);
    EXPECT_EQ(registry.Get(3), 30);

    // A pooled object comes back under its old id, before the list has been walked and after.
    registry.Set(4, 40);
    EXPECT_EQ(registry.Values(), Expected({1, 3, 4, 5}));
    registry.Set(2, 20);
    registry.Remove(2);
    registry.Remove(2);
    registry.Set(0, 0);
    registry.Remove(0);
    EXPECT_EQ(registry.Get(4), 40);
    EXPECT_EQ(registry.Values(), Expected({1, 3, 4, 5}));
    EXPECT_FALSE(registry.empty());

    for (const std::int64_t id : {1, 3, 4, 5}) registry.Remove(id);
    EXPECT_TRUE(registry.empty());
    EXPECT_TRUE(registry.Values().empty());

    // An id removed twice counts once, and clearing forgets the removals still waiting to be closed up.
    registry.Set(6, 60);
    registry.Set(7, 70);
    registry.Remove(7);
    registry.Remove(7);
    EXPECT_FALSE(registry.empty());
    registry.Clear();
    EXPECT_TRUE(registry.empty());
    registry.Set(8, 80);
    EXPECT_FALSE(registry.empty());
    EXPECT_EQ(registry.Values(), Expected({8}));
}

TEST(InstanceRegistryTest, ClosesUpRemovalsThatOutnumberTheRest) {
    Registry registry;
    constexpr int kCount = 1000;
    for (int id = 1; id <= kCount; ++id) registry.Set(id, id * 10);
    // Every id but the multiples of ten goes, well past the point where the places are closed up.
    for (int id = 1; id <= kCount; ++id) {
        if (id % 10 != 0) registry.Remove(id);
    }
    for (int id = 10; id <= kCount; id += 10) ASSERT_EQ(registry.Get(id), id * 10) << id;
    EXPECT_EQ(registry.Get(11), 0);
    registry.Set(11, 110);

    std::vector<int> expected;
    for (int id = 10; id <= kCount; id += 10) {
        expected.push_back(id * 10);
        if (id == 10) expected.push_back(110);
    }
    EXPECT_EQ(registry.Values(), expected);
}

} // namespace
} // namespace halvek
