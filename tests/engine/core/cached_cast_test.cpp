/*
 * Compares CachedCast with dynamic_cast on two objects of each class, including one without the
 * side base, where both give null.
 */
#include "engine/core/cached_cast.h"

#include <gtest/gtest.h>

namespace halvek {
namespace {

struct CastRoot {
    virtual ~CastRoot() = default;
};
struct CastSide {
    virtual ~CastSide() = default;
};
struct SideAfterRoot : CastRoot, CastSide {};
// The reversed bases put CastSide at another offset, so an offset remembered for one class is
// wrong for the other.
struct SideBeforeRoot : CastSide, CastRoot {};

TEST(CachedCast, AgreesWithDynamicCastForLaterObjectsOfEachClass) {
    std::array<CastRoot, 2> plain;
    std::array<SideAfterRoot, 2> after;
    std::array<SideBeforeRoot, 2> before;
    for (const int i : {0, 1}) {
        for (CastRoot* root : std::array<CastRoot*, 3>{&plain[i], &after[i], &before[i]}) {
            EXPECT_EQ(CachedCast<CastSide>(*root), dynamic_cast<CastSide*>(root));
        }
    }
}

} // namespace
} // namespace halvek
