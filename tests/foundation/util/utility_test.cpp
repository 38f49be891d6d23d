/*
 * Checks that the tree helpers find objects below an inactive parent, change one coordinate at a
 * time, and accept references to objects that have been destroyed.
 */
#include "foundation/util/utility.h"

#include "support/engine_test.h"

namespace halvek {
namespace {

using UtilityTest = EngineTest;

TEST_F(UtilityTest, TreeHelpersReachHiddenChildrenAndPassOverWhatIsGone) {
    const Ref<Object> root = Build(
        R"({"children": {"Arm": {"active": false, "children": {"Hand": {"position": [1, 2, 3]}}}, "Leg": {}}})");
    const Ref<Transform> hand = Utility::FindChildComponent<Transform>(root, "Arm/Hand");
    ASSERT_TRUE(hand);
    Utility::SetLocalPositionXY(hand, 4, 5);
    Utility::SetLocalPositionY(hand, 6);
    EXPECT_EQ(hand->localPosition(), Vector3(4, 6, 3));

    const Ref<Object> arm = Utility::GetParent(hand);
    EXPECT_EQ(Utility::GetParent(arm), root);
    Utility::DestroyChildAll(root);
    // Destroyed children leave the tree by the end of a frame. From here on `arm` and `hand` refer
    // to nothing, and the calls below must pass quietly.
    RunFrames();
    EXPECT_TRUE(root->children().empty());

    Utility::SetLocalPositionX(hand, 1);
    Utility::DestroyChildAll(arm);
    EXPECT_FALSE(Utility::FindChild(arm, "Hand"));
    EXPECT_FALSE(Utility::GetParent(hand));
}

} // namespace
} // namespace halvek
