/*
 * Runs random insertions and removals on an OrderedMap and on a plain list of keys, comparing
 * order and values after every step.
 */
#include "engine/core/ordered_map.h"

#include <gtest/gtest.h>

#include "engine/math/random.h"

namespace halvek {
namespace {

TEST(OrderedMap, AgreesWithAPlainListWhileItGrowsAndShrinks) {
    RandomGenerator random(1);
    OrderedMap<int, int> map;
    std::vector<int> keys;
    for (int i = 0; i < 4000; ++i) {
        const int key = random.Range(0, 40);
        // Switches every 400 steps between 80% and 2% insertions, so the map fills and drains
        // repeatedly.
        const bool growing = i / 400 % 2 == 0;
        if (random.Value() < (growing ? 0.8f : 0.02f)) {
            if (map.try_emplace(key, -key).second) keys.push_back(key);
        } else {
            ASSERT_EQ(map.erase(key), std::erase(keys, key) == 1);
        }
        ASSERT_EQ(map.Keys(), keys);
        for (const int held : keys) ASSERT_EQ(map.at(held), -held);
    }
}

} // namespace
} // namespace halvek
