#include "engine/text/text_layout.h"

#include "engine/math/matrix.h"
#include "engine/render/draw_list.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/glyph_painter.h"
#include "engine/text/utf8.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <bit>
#include <optional>
#include <set>
#include <string>
#include <tuple>

namespace halvek {
namespace {

/// The text as laid out, with a bar wherever the baseline changes.
std::string ShowLines(std::string_view text, float width) {
    const TextLayout layout(text, {.size = 10}, {0, 0, width, 100});
    std::u32string shown;
    const TextLayout::PlacedGlyph* previous = nullptr;
    for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
        if (previous && previous->pen.y != glyph.pen.y) shown += U'|';
        shown += glyph.character;
        previous = &glyph;
    }
    return EncodeUtf8(shown);
}

/// A view of 400 by 400 pixels, a pixel to a unit, with the world's origin in the middle.
View UnitPixelView() {
    View view;
    view.worldToClip = glm::scale(Matrix4(1.0f), Vector3(1.0f / 200.0f));
    view.viewport = {0, 0, 400, 400};
    return view;
}

/// Each quad's atlas page, in the order the quads were added, whichever batch holds it.
std::vector<const Texture*> PagesOfQuads(const TextLayout& layout, const TextPaint& paint) {
    DrawList list;
    list.BeginView(UnitPixelView());
    layout.Draw(list, Matrix4(1.0f), paint);
    std::vector<const Texture*> pages;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (std::size_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6)
            pages.push_back(batch.textures[list.Vertices()[list.Indices()[i]].textureSlot]);
    }
    return pages;
}

} // namespace

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé한😀")), "aé한😀");
    EXPECT_EQ(DecodeUtf8("\x80z"), U"\uFFFDz");
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD");
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"), U"\uFFFD");
    EXPECT_EQ(DecodeUtf8("z\xE4\xB8"), U"z\uFFFD");
}

TEST(TextLayout, EachScriptWrapsWhereItsReadersExpect) {
    EXPECT_EQ(ShowLines("Merge two units", 55), "Merge two |units");
    EXPECT_EQ(ShowLines("병사를 합치세요", 50), "병사를 |합치세요");
    EXPECT_EQ(ShowLines("合并两个士兵", 40), "合并两个|士兵");
    EXPECT_EQ(ShowLines("合并两个。士兵", 40), "合并两|个。士兵");
    EXPECT_EQ(ShowLines("00000000", 25), "0000|0000");
    EXPECT_EQ(ShowLines("ab", 0), "a|b");
    EXPECT_EQ(ShowLines("a\nb", 100), "a\n|b");
}

TEST(TextLayout, ABoxOfTheMeasuredSizeHoldsTheText) {
    const TextStyle style{.size = 13, .minSize = 6};
    const Vector2 size = TextLayout::Measure("Stage 1,024 cleared", style);
    const TextLayout layout("Stage 1,024 cleared", style, {0, 0, size.x, size.y});
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_EQ(layout.FontSize(), 13);
    EXPECT_FLOAT_EQ(TextLayout::Measure("Stage 1,024 cleared", style, size.x - 1).y, size.y * 2);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordButNotBelowItsFloor) {
    const TextLayout fitted("Achievements", {.size = 20, .minSize = 8}, {0, 0, 80, 60});
    EXPECT_EQ(fitted.LineCount(), 1);
    EXPECT_NEAR(fitted.Size().x, 78, 2.01);
    EXPECT_EQ(TextLayout("Achievements", {.size = 20, .minSize = 8}, {0, 0, 10, 10}).FontSize(), 8);
}

TEST(TextLayout, AnchorsPlaceEachLineInTheBox) {
    const TextLayout layout("合并\n兵", {.size = 10, .anchor = TextAnchor::LowerRight}, {-50, -20, 100, 80});
    EXPECT_FLOAT_EQ(layout.Caret(0).x, 30);
    EXPECT_FLOAT_EQ(layout.Caret(3).x, 40);
    EXPECT_FLOAT_EQ(layout.Caret(4).x, 50);
    EXPECT_FLOAT_EQ(layout.Caret(4).y, -20);
}

TEST(TextLayout, TagsNestAndAnythingElseStaysText) {
    const TextLayout layout("<size=20>a<color=red><size=1e9>b</size></color>c</size></size>d", {.size = 10},
                            {});
    ASSERT_EQ(layout.Glyphs().size(), 4u);
    EXPECT_EQ(layout.Glyphs()[1].size, 96);
    EXPECT_EQ(layout.ColorOf(1), Color(1, 0, 0));
    EXPECT_EQ(layout.Glyphs()[2].size, 20);
    EXPECT_FALSE(layout.ColorOf(2));
    EXPECT_EQ(layout.Glyphs()[3].size, 10);

    EXPECT_EQ(ShowLines("1 <2> <size=x> <color=#12> <", 1000), "1 <2> <size=x> <color=#12> <");
    EXPECT_EQ(TextLayout("<b>", {.richText = false}, {}).Glyphs().size(), 3u);
}

// Drawn a third of a pixel off the grid, where each glyph is snapped to whole pixels. Each text is drawn
// afresh, as one that has not found its glyphs in the atlas before; one drawn again follows below. Once with
// a glyph without ink between the two, which leaves a gap between the outlines and the bodies' room.
TEST(TextLayout, AnOutlineOrAShadowLeavesTheBodyWhereItWas) {
    for (const std::string_view text : {"A\u3000V", "AV"}) {
        const auto bodyCorners = [&](const TextPaint& paint) {
            const TextLayout layout(text, {.size = 20}, {0, 0, 100, 40});
            View view;
            view.worldToClip = glm::scale(Matrix4(1.0f), Vector3(1.0f / 200.0f));
            view.viewport = {0, 0, 400, 400};
            DrawList list;
            list.BeginView(view);
            layout.Draw(list, glm::translate(Matrix4(1.0f), Vector3(0.3f, 0.7f, 0.0f)), paint);
            std::vector<Vector3> corners;
            for (const Vertex& vertex : list.Vertices().last(8)) corners.push_back(vertex.position);
            return corners;
        };
        const std::vector<Vector3> plain = bodyCorners({});
        EXPECT_EQ(bodyCorners({.outlineWidth = 1.5f}), plain) << text;
        EXPECT_EQ(bodyCorners({.outlineWidth = 1.5f, .shadowDrop = 2.2f}), plain) << text;
    }
}

// The body is painted with the painter measured for the outline. The layout is drawn again, so the outlined
// body finds the glyph that the plain one found.
TEST(TextLayout, TheBodyOfAnOutlinedTextIsThePlainGlyphAtItsPen) {
    // On the pixel grid, about a pixel a unit, so that the glyph is not shifted and its quad is its bounds.
    const TextLayout layout("A", {.size = 20, .anchor = TextAnchor::UpperLeft}, {10, 0, 100, 40});
    ASSERT_EQ(layout.Glyphs().size(), 1u);
    const Vector2 pen = layout.Glyphs()[0].pen;
    const Rect plain = GlyphAtlas::Shared().Find(FontFace::Korean, false, {U'A', 20, 0, 0}).bounds;
    for (const float outline : {0.0f, 1.5f}) {
        DrawList list;
        list.BeginView(UnitPixelView());
        layout.Draw(list, Matrix4(1.0f), {.outlineWidth = outline});
        const std::span<const Vertex> body = list.Vertices().last(4);
        // An outlined shape would be a pixel or more larger.
        EXPECT_NEAR(body[0].position.x, pen.x + plain.x, 0.01f) << outline;
        EXPECT_NEAR(body[0].position.y, pen.y + plain.y, 0.01f) << outline;
        EXPECT_NEAR(body[2].position.x - body[0].position.x, plain.width, 0.01f) << outline;
        EXPECT_NEAR(body[1].position.y - body[0].position.y, plain.height, 0.01f) << outline;
    }
}

// A fading text fades its outline and its shadow twice over, so that neither shows through the body; a glyph
// of its own colour keeps that colour's alpha in every pass, times the text's. A short text keeps its glyphs
// inside its layout and a long one on the heap, and both must find their glyphs' colours.
TEST(TextLayout, EachPassColoursItsGlyphsByTheTextAndTheirOwnColour) {
    const std::optional<Color> own = TextLayout("<color=#ff000080>b</color>", {.size = 20}, {}).ColorOf(0);
    ASSERT_TRUE(own);
    const TextPaint paint{.color = {0.2f, 0.9f, 0.4f, 0.6f},
                          .outlineWidth = 1.5f,
                          .outlineColor = {0.1f, 0.3f, 0.7f, 0.8f},
                          .shadowDrop = 2.0f};
    const auto outline = [&](float glyphAlpha) {
        Color color = paint.outlineColor;
        color.a *= paint.color.a * paint.color.a * glyphAlpha;
        return VertexColor(color);
    };
    for (const std::string_view text : {"a<color=#ff000080>b</color>", "aaaaaaa<color=#ff000080>b</color>"}) {
        const TextLayout layout(text, {.size = 20, .wrap = false}, {0, 0, 400, 40});
        const std::size_t count = layout.Glyphs().size();
        for (std::size_t i = 0; i < count; ++i)
            EXPECT_EQ(layout.ColorOf(i), i + 1 == count ? own : std::nullopt) << text << i;
        DrawList list;
        list.BeginView(UnitPixelView());
        layout.Draw(list, Matrix4(1.0f), paint);

        // The shadows of all glyphs, then their outlines, then their bodies.
        std::vector<Color32> expected;
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i + 1 < count; ++i) expected.push_back(outline(1.0f));
            expected.push_back(outline(own->a));
        }
        for (std::size_t i = 0; i + 1 < count; ++i) expected.push_back(VertexColor(paint.color));
        expected.push_back(VertexColor(own->WithAlpha(own->a * paint.color.a)));
        ASSERT_EQ(list.Vertices().size(), 4 * expected.size()) << text;
        for (std::size_t quad = 0; quad < expected.size(); ++quad) {
            for (std::size_t corner = 0; corner < 4; ++corner) {
                EXPECT_EQ(list.Vertices()[quad * 4 + corner].color, expected[quad]) << text << quad << corner;
            }
        }
    }
}

// The glyphs of a text are added in runs that share an atlas page, the bodies of an outlined text too,
// whether they are looked up after the outlines or found where the text found them before.
TEST(TextLayout, EachGlyphKeepsItsOwnAtlasPage) {
    const auto layoutOf = [](std::string_view text) {
        return TextLayout(text, {.size = 20}, {0, 0, 200, 80});
    };
    const Texture* first = PagesOfQuads(layoutOf("A"), {}).at(0);
    // Large glyphs until the atlas starts a page, where a glyph of a size not yet seen then goes.
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    for (char32_t character = U'A'; atlas.Find(FontFace::Korean, false, {character, 256}).page == first;)
        ++character;

    const std::string_view mixed[] = {"A<size=40>B</size>A", "<size=40>B</size>AA"};
    const std::vector<const Texture*> pages = PagesOfQuads(layoutOf(mixed[0]), {});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0], first);
    EXPECT_NE(pages[1], first);
    EXPECT_EQ(pages[2], first);

    // Two texts whose glyphs take the pages in another order, drawn in turn: the first time each looks its
    // bodies up, the second it finds them where it found them before, and each body keeps its own page,
    // whatever the other text's bodies had.
    const std::vector<const Texture*> plain[] = {pages, PagesOfQuads(layoutOf(mixed[1]), {})};
    const TextLayout texts[] = {layoutOf(mixed[0]), layoutOf(mixed[1])};
    for (int drawing = 0; drawing < 2; ++drawing) {
        for (std::size_t text = 0; text < 2; ++text) {
            const std::vector<const Texture*> all = PagesOfQuads(texts[text], {.outlineWidth = 1.5f});
            ASSERT_EQ(all.size(), 6u) << drawing << text;
            EXPECT_EQ(std::vector(all.begin() + 3, all.end()), plain[text]) << drawing << text;
        }
    }
}

// Bodies that the atlas holds all on one page follow outlines whose run ends on another page: that run is
// added first, and the bodies go in a run of their own.
TEST(TextLayout, BodiesOnOnePageFollowOutlinesThatEndOnAnother) {
    // From an atlas started afresh, whatever was drawn before.
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    std::set<const Texture*> filled;
    for (char32_t character = U'\u4E00'; filled.size() <= 6; ++character)
        filled.insert(atlas.Find(FontFace::Korean, false, {character, 256}).page);
    atlas.Trim();

    const TextLayout layout("A<size=40>B</size>", {.size = 20}, {0, 0, 200, 80});
    const std::vector<const Texture*> bodies = PagesOfQuads(layout, {});
    ASSERT_EQ(bodies.size(), 2u);
    const Texture* first = bodies[0];
    ASSERT_EQ(bodies[1], first);
    // The first outline goes on the same page, and the last on a page started after it.
    const TextPaint outlined{.outlineWidth = 6.0f};
    ASSERT_EQ(PagesOfQuads(TextLayout("A", {.size = 20}, {0, 0, 200, 80}), outlined).at(0), first);
    for (char32_t character = U'A'; atlas.Find(FontFace::Korean, false, {character, 256}).page == first;)
        ++character;

    const std::vector<const Texture*> pages = PagesOfQuads(layout, outlined);
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(pages[0], first);
    ASSERT_NE(pages[1], first);
    EXPECT_EQ(std::vector(pages.begin() + 2, pages.end()), bodies);
}

// Bodies that the atlas holds on one page follow outlines that all went on another, in a run of their own.
TEST(TextLayout, BodiesFollowOutlinesOfAnotherPageInARunOfTheirOwn) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    std::set<const Texture*> filled;
    for (char32_t character = U'\u4E00'; filled.size() <= 6; ++character)
        filled.insert(atlas.Find(FontFace::Korean, false, {character, 256}).page);
    atlas.Trim();

    const TextLayout layout("AV", {.size = 20}, {0, 0, 200, 80});
    const std::vector<const Texture*> bodies = PagesOfQuads(layout, {});
    ASSERT_EQ(bodies, std::vector(2, bodies[0]));
    // New shelves go on the page started last, so outlines new to the atlas go there.
    for (char32_t character = U'A'; atlas.Find(FontFace::Korean, false, {character, 256}).page == bodies[0];)
        ++character;

    const std::vector<const Texture*> pages = PagesOfQuads(layout, {.outlineWidth = 6.0f});
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_NE(pages[0], bodies[0]);
    EXPECT_EQ(pages[1], pages[0]);
    EXPECT_EQ(std::vector(pages.begin() + 2, pages.end()), bodies);
}

// The atlas places a new glyph where it has room, in the order it is asked for, so the glyphs that it places
// afresh for an outlined text go in as every outline and then every body: as they go into another atlas
// that starts afresh, asked for them in that order. The text is drawn once before the atlas starts afresh,
// behind another glyph, and forgets where it found its glyphs then.
TEST(TextLayout, OutlinesNewToTheAtlasArePlacedBeforeAnyBody) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    atlas.Find(FontFace::Korean, false, {U'W', 60});
    const TextLayout layout("AV", {.size = 20}, {0, 0, 100, 40});
    DrawList before;
    before.BeginView(UnitPixelView());
    layout.Draw(before, Matrix4(1.0f), {.outlineWidth = 1.5f});

    std::set<const Texture*> pages;
    for (char32_t character = U'\u4E00'; pages.size() <= 6; ++character)
        pages.insert(atlas.Find(FontFace::Korean, false, {character, 256}).page);
    atlas.Trim();

    DrawList list;
    list.BeginView(UnitPixelView());
    layout.Draw(list, Matrix4(1.0f), {.outlineWidth = 1.5f});
    ASSERT_EQ(list.Vertices().size(), 16u);

    GlyphPainter painter(list, Matrix4(1.0f), FontFace::Korean);
    GlyphPainter::Pass pass = painter.StartPass(0.0f);
    std::vector<GlyphShape> shapes;
    for (const int outline : {6, 0}) {
        for (const TextLayout::PlacedGlyph& glyph : layout.Glyphs()) {
            ASSERT_TRUE(painter.Prepare(glyph, 1.5f));
            shapes.push_back({glyph.character, 20, outline, painter.Place(glyph, pass).shift});
        }
    }
    GlyphAtlas afresh;
    for (std::size_t quad = 0; quad < shapes.size(); ++quad) {
        const UvRect uv = afresh.Find(FontFace::Korean, false, shapes[quad]).uv;
        Vector2 corner(1.0f);
        for (const Vertex& vertex : list.Vertices().subspan(quad * 4, 4))
            corner = glm::min(corner, vertex.uv);
        EXPECT_EQ(corner, Vector2(uv.left, uv.top)) << quad;
    }
}

// A text's glyphs are sized for the painter that draws it, whatever text of the same size came before: one at
// another scale, or in a view that is not drawn pixel for pixel.
// A layout that another is moved into hands its glyphs over whole: the one moved from, drawn again, paints
// nothing, rather than glyphs of the other text from memories of an atlas that has since started afresh.
TEST(TextLayout, ALayoutMovedFromDrawsNothing) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    TextLayout into("AV", {.size = 20}, {0, 0, 100, 40});
    ASSERT_EQ(PagesOfQuads(into, {}).size(), 2u);
    std::set<const Texture*> filled;
    for (char32_t character = U'\u4E00'; filled.size() <= 6; ++character)
        filled.insert(atlas.Find(FontFace::Korean, false, {character, 256}).page);
    atlas.Trim();

    TextLayout from("B", {.size = 20}, {0, 0, 100, 40});
    ASSERT_EQ(PagesOfQuads(from, {}).size(), 1u);
    into = std::move(from);
    EXPECT_EQ(PagesOfQuads(into, {}).size(), 1u);
    EXPECT_TRUE(PagesOfQuads(from, {}).empty()); // NOLINT(bugprone-use-after-move)
}

// A short text keeps its glyphs inside its layout and a long one on the heap; moved, either draws as before.
TEST(TextLayout, AMovedLayoutDrawsAsItDidWhateverItsLength) {
    for (const std::string& text : {std::string("-1234"), std::string(40, '8')}) {
        TextLayout from(text, {.size = 10, .wrap = false}, {0, 0, 400, 40});
        const std::size_t quads = PagesOfQuads(from, {.outlineWidth = 1.0f}).size();
        ASSERT_EQ(quads, 2 * text.size()) << text;
        const TextLayout into = std::move(from);
        EXPECT_EQ(PagesOfQuads(into, {.outlineWidth = 1.0f}).size(), quads) << text;
    }
}

TEST(TextLayout, EachTextIsSizedForItsOwnScaleAndView) {
    View stretching = UnitPixelView();
    stretching.orthographic = false;
    const struct Way {
        View view;
        Matrix4 toWorld;
    } ways[] = {
        {UnitPixelView(), Matrix4(1.0f)},
        {UnitPixelView(), glm::scale(Matrix4(1.0f), Vector3(2.0f, 2.0f, 1.0f))},
        {stretching, Matrix4(1.0f)},
    };
    const TextLayout layout("A", {.size = 20}, {0, 0, 100, 40});
    const auto corners = [](const Way& way, const TextLayout& text) {
        DrawList list;
        list.BeginView(way.view);
        text.Draw(list, way.toWorld, {.outlineWidth = 1.5f});
        std::vector<std::pair<Vector3, Vector2>> drawn;
        for (const Vertex& vertex : list.Vertices()) drawn.emplace_back(vertex.position, vertex.uv);
        return drawn;
    };
    std::vector<std::vector<std::pair<Vector3, Vector2>>> alone;
    for (const Way& way : ways) {
        corners(way, TextLayout("B", {.size = 7}, {0, 0, 100, 40}));
        alone.push_back(corners(way, layout));
    }
    for (const Way& before : ways) {
        for (std::size_t way = 0; way < std::size(ways); ++way) {
            corners(before, layout);
            EXPECT_EQ(corners(ways[way], layout), alone[way]) << way << " after " << &before - ways;
        }
    }

    // A text whose size is kept only for the first way, behind enough texts of other sizes that nothing
    // else of its size is kept: a painter at another scale or in another view must measure it afresh rather
    // than take the first way's sizing.
    const TextLayout odd("A", {.size = 13.25f}, {0, 0, 100, 40});
    float otherSize = 30.0f;
    const auto keepOnlyOthers = [&] {
        for (int other = 0; other < 8; ++other)
            corners(ways[0], TextLayout("A", {.size = otherSize++}, {0, 0, 100, 40}));
    };
    for (std::size_t way = 1; way < std::size(ways); ++way) {
        keepOnlyOthers();
        const auto expected = corners(ways[way], odd);
        keepOnlyOthers();
        corners(ways[0], odd);
        EXPECT_EQ(corners(ways[way], odd), expected) << way;
    }
}

// A glyph without ink, such as a wide space, adds no quad in any pass, however often the text is drawn.
TEST(TextLayout, AGlyphWithoutInkAddsNoQuad) {
    const TextLayout layout("A\u3000B", {.size = 20}, {0, 0, 200, 40});
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    for (int drawing = 0; drawing < 2; ++drawing) {
        DrawList list;
        list.BeginView(UnitPixelView());
        layout.Draw(list, Matrix4(1.0f), {.outlineWidth = 1.5f, .shadowDrop = 2.0f});
        EXPECT_EQ(list.Vertices().size(), 3u * 2u * 4u) << drawing;
    }
}

// Against rounding and flooring as the library does them, bit for bit: halves of either sign, zeros of either
// sign, sizes with and without subpixel shifts, glyphs that change line, and pens so far out that the painter
// rounds them another way. Twice: off the pixel grid at a pixel a unit, and with the origin on a pixel's
// corner at two pixels a unit, where a zero's sign comes through.
TEST(GlyphPainter, PlacesEachPenOnThePixelThatRoundingAndFlooringGive) {
    DrawList list;
    list.BeginView(UnitPixelView());
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    const struct {
        Matrix4 toWorld;
        Vector2 origin;
    } setups[] = {
        {glm::translate(Matrix4(1.0f), Vector3(0.25f, -0.5f, 0.0f)), {200.25f, 199.5f}},
        {glm::scale(glm::translate(Matrix4(1.0f), Vector3(-200.0f, -200.0f, 0.0f)),
                    Vector3(2.0f, 2.0f, 1.0f)),
         {0.0f, 0.0f}},
    };
    for (const auto& [toWorld, onScreen] : setups) {
        GlyphPainter painter(list, toWorld, FontFace::Korean);
        const float scale = painter.Scale();
        const Vector2 origin = list.ToPixels(TransformPoint(toWorld, Vector3(0.0f))).value();
        ASSERT_EQ(origin, onScreen);
        for (const float drop : {0.0f, 2.2f}) {
            GlyphPainter::Pass pass = painter.StartPass(drop);
            for (const float size : {10.0f, 40.0f}) {
                const float steps = size * scale <= 24.0f ? GlyphShape::kSubpixels : 1.0f;
                // The odd whole number past 2^23 lands on one, and a half added to it would not hold.
                for (const float x : {0.125f, -200.375f, -200.25f, -200.125f, -200.2f, -0.0f, 0.0f, -0.01f,
                                      3.3f, 0x1p23f - 199.0f, 0x1p27f, 0x1.fffffep27f, 0x1p28f, -0x1p28f}) {
                    for (const float y : {0.0f, 0.0f, -0.0f, -0.25f, -199.5f, -200.0f, 3.3f, 0x1p28f}) {
                        const TextLayout::PlacedGlyph glyph{.character = U'8', .pen = {x, y}, .size = size};
                        ASSERT_TRUE(painter.Prepare(glyph, 0.0f));
                        const GlyphPainter::Placement placed = painter.Place(glyph, pass);

                        const Vector2 wanted = origin + glyph.pen * scale;
                        const float snappedX = std::round(wanted.x * steps) / steps;
                        const Vector2 snapped(std::floor(snappedX),
                                              std::round(wanted.y) - std::round(drop * scale));
                        const Vector2 pen = (snapped - origin) / scale;
                        const std::string at = "at " + std::to_string(x) + ", " + std::to_string(y) +
                                               " with a scale of " + std::to_string(scale);
                        EXPECT_EQ(bits(placed.pen.x), bits(pen.x)) << at;
                        EXPECT_EQ(bits(placed.pen.y), bits(pen.y)) << at;
                        EXPECT_EQ(placed.shift, ToInt((snappedX - snapped.x) * GlyphShape::kSubpixels)) << at;
                    }
                }
            }
        }
    }
}

TEST(TextLayout, ALongTextDrawsEveryGlyphInEachPass) {
    DrawList list;
    list.BeginView(UnitPixelView());
    const std::string text(300, '8');
    TextLayout(text, {.size = 4, .wrap = true}, {-190, -190, 380, 380})
        .Draw(list, Matrix4(1.0f), {.outlineWidth = 0.5f});
    EXPECT_EQ(list.Vertices().size(), 2 * 4 * text.size());
}

TEST(GlyphAtlas, EachShapeKeepsItsOwnEntryHoweverManyAreLookedUp) {
    // More shapes than the atlas remembers without its map, so that many share a place there.
    std::vector<GlyphShape> shapes;
    for (char32_t character = U'A'; character <= U'Z'; ++character) {
        for (int size = 8; size <= 40; ++size) {
            for (int shift = 0; shift < GlyphShape::kSubpixels; ++shift)
                shapes.push_back({character, size, 0, shift});
        }
    }
    GlyphAtlas atlas;
    std::vector<const GlyphAtlas::Entry*> first;
    for (const GlyphShape& shape : shapes) first.push_back(&atlas.Find(FontFace::Korean, false, shape));
    EXPECT_EQ(std::set(first.begin(), first.end()).size(), shapes.size());
    for (std::size_t i = shapes.size(); i-- > 0;)
        ASSERT_EQ(&atlas.Find(FontFace::Korean, false, shapes[i]), first[i]) << i;
}

TEST(GlyphAtlas, ARememberedEntryServesOnlyItsOwnShapeInTheSameGeneration) {
    const auto place = [](const GlyphAtlas::Entry& entry) {
        return std::tuple(entry.page, entry.uv.left, entry.uv.bottom, entry.uv.right, entry.uv.top);
    };
    const GlyphShape a{U'A', 20}, b{U'B', 20};
    GlyphAtlas atlas;
    GlyphAtlas::Remembered memory;
    EXPECT_EQ(place(atlas.Find(FontFace::Korean, false, a, memory)),
              place(atlas.Find(FontFace::Korean, false, a)));
    // Filled, the memory serves its own shape without a lookup, and no other.
    EXPECT_EQ(GlyphAtlas::Recall(GlyphAtlas::KeyOf(FontFace::Korean, false, a), memory),
              &atlas.Find(FontFace::Korean, false, a));
    EXPECT_EQ(GlyphAtlas::Recall(GlyphAtlas::KeyOf(FontFace::Korean, false, b), memory), nullptr);
    EXPECT_EQ(place(atlas.Find(FontFace::Korean, false, b, memory)),
              place(atlas.Find(FontFace::Korean, false, b)));

    // Enough large glyphs to fill more pages than the atlas keeps, so that it starts afresh, and its memories
    // no longer hold.
    const std::uint32_t generation = atlas.Generation();
    for (char32_t character = U'A'; character <= U'Z'; ++character) {
        for (const int size : {256, 248, 240, 232, 224, 216})
            atlas.Find(FontFace::Korean, false, {character, size, GlyphAtlas::kWidestOutline});
    }
    atlas.Trim();
    EXPECT_NE(atlas.Generation(), generation);
}

} // namespace halvek
