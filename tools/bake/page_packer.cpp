/*
 * Splits a group's drawn artworks into consecutive runs that each fit on a page, and composes a
 * page from each run. Sizes are counted in cells during the layout and turned back into pixels
 * when the pictures are copied. Textures skip this and become a page of their own. The pages refer
 * to the caller's artworks through spans, so those have to outlive them.
 */
#include "bake/page_packer.h"

#include <optional>
#include <ranges>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "bake/bitmap_tools.h"
#include "bake/source_json.h"

namespace halvek {
namespace {

constexpr int kPageSide = 2048;
/// Pictures lie in cells of this many pixels, so that none bleeds into another in the smaller mip levels.
constexpr int kCellSide = 4;
constexpr int kPageCells = kPageSide / kCellSide;

// Rounds up and adds a margin cell on both sides: 10 pixels take 3 + 2 = 5 cells.
int CellsFor(int pixels) {
    return (pixels + kCellSide - 1) / kCellSide + 2;
}

/// A box of cells for each picture, or none when they don't all fit.
std::optional<std::vector<stbrp_rect>> LayOut(std::span<const DrawnArtwork> artworks) {
    std::vector<stbrp_rect> boxes;
    for (const DrawnArtwork& artwork : artworks) {
        for (const Picture& picture : artwork.pictures) {
            boxes.push_back({.w = CellsFor(picture.bitmap.width), .h = CellsFor(picture.bitmap.height)});
        }
    }
    stbrp_context context;
    std::vector<stbrp_node> nodes(kPageCells);
    stbrp_init_target(&context, kPageCells, kPageCells, nodes.data(), kPageCells);
    if (!stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()))) return std::nullopt;
    return boxes;
}

// A binary search for the first artwork that no longer fits together with those before it: if 0 to
// 2 fit and 0 to 3 don't, the result is 3. It relies on longer runs not fitting once a shorter one
// fails. The run it settles on has itself been tried, so ComposePage can unwrap the same layout.
size_t CountThatFits(std::span<const DrawnArtwork> artworks) {
    const auto fits = [&](size_t last) { return LayOut(artworks.first(last + 1)).has_value(); };
    return *std::ranges::partition_point(std::views::iota(size_t{0}, artworks.size()), fits);
}

void PlacePicture(const Picture& picture, const stbrp_rect& cells, PackedPage& page) {
    AtlasRegion region = picture.region;
    region.x = (cells.x + 1) * kCellSide;
    region.y = (cells.y + 1) * kCellSide;
    region.width = picture.bitmap.width;
    region.height = picture.bitmap.height;
    page.atlas.AddRegion(region);
    // The source starts one cell outside the picture, so that the picture's pixel 0 lands on
    // region.x. Cells at x = 5 start at pixel 20, and the picture at 24.
    CopyPixels(picture.bitmap, {-kCellSide, -kCellSide, cells.w * kCellSide, cells.h * kCellSide},
               page.bitmap, cells.x * kCellSide, cells.y * kCellSide);
}

PackedPage ComposePage(const std::string& image, std::span<const DrawnArtwork> artworks) {
    const std::vector<stbrp_rect> boxes = LayOut(artworks).value();
    // Artworks without pictures still give a page of one cell.
    int width = kCellSide, height = kCellSide;
    for (const stbrp_rect& box : boxes) {
        width = std::max(width, (box.x + box.w) * kCellSide);
        height = std::max(height, (box.y + box.h) * kCellSide);
    }

    PackedPage page{.bitmap = BlankBitmap(width, height), .contents = artworks};
    page.atlas.AddPage({image, width, height});
    // LayOut makes its boxes in this same nested order, and stb_rect_pack leaves them in it.
    auto box = boxes.begin();
    for (const DrawnArtwork& drawn : artworks) {
        Blaming(drawn.artwork->File(), [&] {
            for (const Picture& picture : drawn.pictures) PlacePicture(picture, *box++, page);
        });
    }
    return page;
}

PackedPage WholeTexturePage(const PageGroup& group, std::span<const DrawnArtwork> artworks) {
    if (artworks.size() > 1) throw BakeError(artworks[1].artwork->File(), group.name + " is drawn twice");
    // A copy, so the moves below leave the artwork's own picture intact.
    auto [region, bitmap] = artworks.front().pictures.front();
    region.width = bitmap.width;
    region.height = bitmap.height;

    PackedPage page{.bitmap = std::move(bitmap), .contents = artworks};
    page.atlas.AddPage({"atlas/textures/" + group.name, region.width, region.height,
                        group.kind == PageGroup::Kind::TilingTexture});
    page.atlas.AddRegion(std::move(region));
    return page;
}

} // namespace

std::vector<PackedPage> PackPages(const PageGroup& group, std::span<const DrawnArtwork> artworks) {
    const bool figures = group.kind == PageGroup::Kind::Figures;
    if (!figures && group.kind != PageGroup::Kind::Sprites) return {WholeTexturePage(group, artworks)};

    std::vector<PackedPage> pages;
    while (!artworks.empty()) {
        const size_t count = CountThatFits(artworks);
        // Without this, an artwork too large for an empty page would keep the loop going forever.
        if (count == 0) throw BakeError(artworks.front().artwork->File(), "does not fit on an atlas page");
        const std::string image =
            fmt::format("atlas/{}/{}-{}", figures ? "figures" : "sprites", group.name, pages.size());
        pages.push_back(ComposePage(image, artworks.first(count)));
        artworks = artworks.subspan(count);
    }
    return pages;
}

} // namespace halvek
