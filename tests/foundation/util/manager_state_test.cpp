#include <gtest/gtest.h>

#include "foundation/util/manager_state.h"

namespace halvek {
namespace {

/// Stands for saved values, of which only one set may exist at a time.
struct Claim {
    Claim() {
        if (live > 0) throw std::logic_error("the keys are taken");
        ++live;
        ++made;
    }
    ~Claim() { --live; }

    static inline int live = 0;
    static inline int made = 0;
    int value = 0;
};

TEST(ManagerState, ThrowsUntilMadeAndMakingAgainReplacesTheOldStateAfterDroppingIt) {
    ManagerState<Claim> state{"used too soon"};
    EXPECT_FALSE(state.isCreated());
    EXPECT_THROW(state(), std::logic_error);

    state.Create();
    state().value = 5;
    state.Create();
    EXPECT_TRUE(state.isCreated());
    EXPECT_EQ(state().value, 0);
    EXPECT_EQ(Claim::made, 2);
    EXPECT_EQ(Claim::live, 1);
}

} // namespace
} // namespace halvek
