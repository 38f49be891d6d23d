/*
 * Checks where rectangles land on a canvas of 360 by 640 units, measured from its bottom left
 * corner. A test describes a tree of objects as JSON, hands it to Show, and reads areas or
 * transforms back by object name. Several tests then change the tree and measure again, often
 * without running a frame, so layout has to be current whenever it is asked for. Expected areas
 * are worked out by hand from the edges, sizes, spacing and padding in the JSON.
 */
#include "engine/widgets/label.h"
#include "support/canvas_test.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace halvek {
namespace {

using LayoutTest = CanvasTest;

/// The bits of a value made of floats, which tell the zeros' signs apart.
template <class T>
std::array<std::uint32_t, sizeof(T) / sizeof(float)> Bits(const T& value) {
    // The element count comes from sizeof(T), so T must be trivially copyable, without padding,
    // and a whole number of floats long. Comparing floats directly would let -0.0 pass for 0.0.
    std::array<std::uint32_t, sizeof(T) / sizeof(float)> bits;
    std::memcpy(bits.data(), &value, sizeof(T));
    return bits;
}

TEST_F(LayoutTest, EdgesAndSizesPlaceRectanglesEvenWhileInactive) {
    // Opposite edges decide a size: an inset of 10 with top 40 leaves a height of 640 - 10 - 40 =
    // 590. With no edges the rectangle is centred and then shifted, so y is (640 - 20) / 2 + 5 =
    // 315. In the last case the area spans x from 180 to 360, the two edges take 5 each, and the
    // given width of 30 loses to them.
    const std::pair<std::string, Rect> cases[] = {
        {R"({})", {0, 0, 360, 640}},
        {R"({"inset": 10, "top": 40})", {10, 10, 340, 590}},
        {R"({"width": 100, "height": 20, "y": 5})", {130, 315, 100, 20}},
        {R"({"right": 8, "top": 4, "width": 30, "height": 20})", {322, 616, 30, 20}},
        {R"({"left": 8, "bottom": 4, "width": 30, "height": 20, "pivot": [1, 0.5]})", {8, 4, 30, 20}},
        {R"({"left": 5, "right": 5, "width": 30, "area": [0.5, 0, 1, 0.25]})", {185, 0, 170, 160}},
    };
    for (const auto& [placement, expected] : cases) {
        Show(R"({"Box": {"active": false, "RectTransform": )" + placement + "}}");
        EXPECT_EQ(AreaOf("Box"), expected) << placement;
    }
}

// A walk down the tree places each child in one call, which must agree to the bit with asking for its
// position, its rectangle and whether a layout group places it apart, whatever decides them.
TEST_F(LayoutTest, PlacementInTheParentsRectangleMatchesPositionAndRectangleAskedApart) {
    // Fractions such as 3.3 have no exact float, so a different order of arithmetic in the two
    // paths would show up in the last bits. The x of -0.0 does the same for the sign of zero. The
    // row covers a child that is laid out, one that floats and one that is inactive.
    Show(R"({"Parent": {"RectTransform": {"left": 3.3, "bottom": 7.1, "width": 200.7, "height": 101.9},
             "children": {
                 "Anchored": {"RectTransform": {"width": 100.3, "height": 20.1, "y": 5.7}},
                 "Stretched": {"RectTransform": {"left": 5.1, "right": 5, "area": [0.3, 0.1, 0.9, 0.7]}},
                 "Turned": {"RectTransform": {"width": 9, "height": 7, "pivot": [0.2, 0.9], "x": -0.0}},
                 "Fitted": {"RectTransform": {"width": "fit", "height": "fit"}, "Label": {"text": "12"}},
                 "Row": {"RectTransform": {"bottom": 0, "height": 50}, "HorizontalLayout": {"spacing": 10},
                         "children": {"Laid": {"RectTransform": {"width": 30}},
                                      "Floating": {"RectTransform": {"right": 0, "width": 8, "floating": true}},
                                      "Hidden": {"active": false, "RectTransform": {"width": 4}}}}}}})");
    for (const std::string_view name :
         {"Anchored", "Stretched", "Turned", "Fitted", "Laid", "Floating", "Hidden"}) {
        const RectTransform& rect = The<RectTransform>(name);
        // Both ways of asking must get the same parent rectangle, or the comparison would say
        // nothing about rounding.
        const Rect parentRect = RectTransform::Of(*At(name).parent())->LocalRect();
        const auto [position, local, laidOut] = rect.PlacementIn(parentRect);
        EXPECT_EQ(Bits(position), Bits(rect.LocalPositionIn(parentRect))) << name;
        EXPECT_EQ(Bits(local), Bits(rect.LocalRect())) << name;
        EXPECT_EQ(laidOut, rect.IsLaidOut()) << name;
    }
}

// A point is taken down the tree with each rectangle worked out in its parent's, across a plain transform
// too, whose children lie in an empty rectangle.
TEST_F(LayoutTest, APlaceGivenInTheWorldIsWhereTheRectangleLandsAndComesBackFrom) {
    Show(R"({"Outer": {"RectTransform": {"left": 3.3, "right": 7.1, "top": 11.5, "bottom": 2.25},
             "children": {"Inner": {"RectTransform": {"area": [0.1, 0.2, 0.7, 0.9], "left": 1.5}, "scale": 0.8,
                 "children": {"Plain": {"position": [4, -3, 0], "scale": 0.5,
                     "children": {"Under": {"RectTransform": {"width": 40, "height": 30, "pivot": [0.3, 0.6]},
                         "children": {"Box": {"RectTransform": {"right": 2, "top": 1, "width": 9, "height": 5}}}}}}}}}}})");
    const Vector3 target(-17.3f, 41.9f, 2.0f);
    for (const std::string_view name : {"Inner", "Plain", "Under", "Box"}) {
        Transform& place = At(name).transform();
        place.SetPosition(target);
        EXPECT_LT(Distance(place.position(), target), 1e-4f) << name;
        // A point away from the target also brings in the scales, which for the two innermost
        // objects multiply to 0.8 * 0.5 = 0.4. The position alone would not show a scale that is
        // undone wrongly.
        const Vector3 local = place.InverseTransformPoint(target + Vector3(1.0f, 2.0f, 0.0f));
        EXPECT_LT(Distance(place.TransformPoint(local), target + Vector3(1.0f, 2.0f, 0.0f)), 1e-4f) << name;
    }
}

TEST_F(LayoutTest, MisspeltPlacementIsReported) {
    Show(R"({"Box": {"RectTransform": {"widht": 3}}})");
    // A key that is not known is reported as one error that quotes it, while Show itself still
    // returns.
    EXPECT_THAT(Errors::Take(), testing::ElementsAre(testing::HasSubstr("widht")));
}

TEST_F(LayoutTest, CanvasIsTwoHundredWorldUnitsHighAtAnyResolution) {
    Show(R"({"Box": {"RectTransform": {}}})");
    // Both windows are wider than 9:16, and the canvas keeps that shape inside them: half of 200
    // is 100, and 100 * 360 / 640 = 56.25.
    for (const int height : {640, 1920}) {
        Screen::FitWindow(2000, height);
        RunFrames();
        const Vector3 topRight = The<RectTransform>("Box").WorldCorners()[2];
        EXPECT_LT(Distance(topRight, Vector3(56.25f, 100.0f, 0.0f)), 1e-3f);
    }
}

TEST_F(LayoutTest, ReparentingKeepsThePlaceInTheWorld) {
    Show(R"({"Other": {"RectTransform": {"right": 0, "top": 0, "width": 50, "height": 50}},
             "Box": {"RectTransform": {"left": 10, "bottom": 10, "width": 20, "height": 20}}})");
    // The new parent covers x from 310 and y from 590, so the box ends up far outside it. Keeping
    // the old offsets instead would move the box to 320, 600.
    At("Box").SetParent(At("Other"));
    EXPECT_EQ(AreaOf("Box"), (Rect{10, 10, 20, 20}));
}

TEST_F(LayoutTest, RowSharesSpareRoomAndSkipsHiddenAndFloatingChildren) {
    Show(
        R"({"Row": {"RectTransform": {"bottom": 0, "height": 50}, "HorizontalLayout": {"spacing": 10, "padding": 5},
        "children": {"Fixed": {"RectTransform": {"width": 30, "height": 20}},
                     "Dot": {"RectTransform": {"right": 0, "width": 8, "floating": true}},
                     "One": {"RectTransform": {}},
                     "Two": {"RectTransform": {"grow": 2}}}}})");
    // Of the 360 units, padding takes 10, the two gaps 20 and the fixed child 30, which leaves
    // 300. Shares of 1 and 2 make that 100 and 200, so the last child starts at 5 + 30 + 10 + 100
    // + 10 = 155. The floating child ignores the padding and costs neither room nor a gap.
    EXPECT_EQ(AreaOf("Fixed"), (Rect{5, 15, 30, 20}));
    EXPECT_EQ(AreaOf("Two"), (Rect{155, 5, 200, 40}));
    EXPECT_EQ(AreaOf("Dot"), (Rect{352, 0, 8, 50}));

    // With one child hidden only one gap is left, and the growing child takes 350 - 30 - 10 = 310.
    // It now comes first, so it starts at the padding.
    At("One").SetActive(false);
    At("Fixed").SetAsLastSibling();
    EXPECT_EQ(AreaOf("Two"), (Rect{5, 5, 310, 40}));
}

TEST_F(LayoutTest, NestedGroupsFollowTheirContentAtOnce) {
    Show(
        R"({"List": {"RectTransform": {"top": 0, "width": 100, "height": "fit"}, "VerticalLayout": {}, "children": {
        "Inner": {"RectTransform": {}, "VerticalLayout": {}, "children": {"Text": {"RectTransform": {}, "Label": {}}}},
        "Grid": {"RectTransform": {}, "GridLayout": {"cellSize": [45, 20], "spacing": [10, 2]},
                 "children": {"Cell": {"RectTransform": {}}}}}}})");
    EXPECT_EQ(AreaOf("List").height, 20);

    Instantiate(At("Cell"), At("Grid"));
    Instantiate(At("Cell"), At("Grid"))->SetName("Third");
    // Two cells and a gap fill the width exactly, 45 + 10 + 45 = 100, so the third cell wraps. Its
    // bottom is 640 - 20 - 2 - 20 = 598, as the empty label above the grid takes no height.
    EXPECT_EQ(AreaOf("Third"), (Rect{130, 598, 45, 20}));

    Label& label = The<Label>("Text");
    label.SetText("A sentence that needs several lines of this narrow list");
    // Makes sure that the text really wraps; on a single line the height checks below would prove
    // little.
    EXPECT_GT(label.PreferredHeight(), 2 * label.fontSize());
    EXPECT_EQ(AreaOf("Text").height, label.PreferredHeight());
    // The 42 is two rows of 20 with a gap of 2 between them.
    EXPECT_EQ(AreaOf("List").height, label.PreferredHeight() + 42);

    // Frames are run before the removal is measured, unlike the additions above. Two cells are
    // left, which fit in one row of 20.
    At("Third").Destroy();
    RunFrames();
    EXPECT_EQ(AreaOf("List").height, label.PreferredHeight() + 20);
}

} // namespace
} // namespace halvek
