/*
 * Looks a glyph up by its packed key, first in a small table of recent entries, then in the map,
 * and on a miss in both rasterises it and places it on a shelf. Shelves are strips across a page,
 * filled from left to right and stacked from y 0 on. The recent table and the callers' memories
 * point into the map, and entries point to pages, so `Trim` drops them all together and moves the
 * generation on.
 */
#include "engine/text/glyph_atlas.h"

namespace halvek {
namespace {

constexpr int kGlyphPageSize = 1024;
// Only `Trim` checks this, so a frame may go beyond it.
constexpr std::size_t kMostGlyphPages = 6;
constexpr int kShelfHeightStep = 8;

/// A clear pixel on every side, so that a scaled glyph fades out at its edge instead of meeting its
/// neighbour.
constexpr int kGlyphMargin = 1;

} // namespace

constinit const GlyphAtlas::Entry GlyphAtlas::kForgotten{.key = ~std::uint64_t{0}};

// The product's top 11 bits choose one of 2048 slots. Keys that share a slot replace each other,
// so callers must compare the key.
GlyphAtlas::Recent& GlyphAtlas::RecentFor(std::uint64_t key) {
    // Fibonacci hashing spreads keys that differ only in their low fields.
    return _recent[key * 0x9E3779B97F4A7C15u >> (64 - kRecentBits)];
}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace face, bool bold, const GlyphShape& shape) {
    const std::uint64_t key = KeyOf(face, bold, shape);
    Recent& recent = RecentFor(key);
    // An empty slot also has a key, 0, hence the test of `entry`.
    if (recent.entry && recent.key == key) return *recent.entry;

    const auto [entry, isNew] = _entries.try_emplace(key);
    if (isNew) {
        entry->second = Store(Font::Get(face, bold).Rasterise(shape));
        // Set after `Store`, whose result has key 0. Glyphs without ink get theirs too, so they
        // are remembered and not rasterised again.
        entry->second.key = key;
    }
    recent = {key, &entry->second};
    return entry->second;
}

const GlyphAtlas::Entry& GlyphAtlas::Remember(FontFace face, bool bold, const GlyphShape& shape,
                                              Remembered& memory) {
    memory.entry = &Find(face, bold, shape);
    return *memory.entry;
}

const GlyphAtlas::Entry* GlyphAtlas::FindKnown(FontFace face, bool bold, const GlyphShape& shape,
                                               Remembered& memory) {
    const std::uint64_t key = KeyOf(face, bold, shape);
    Recent& recent = RecentFor(key);
    if (!recent.entry || recent.key != key) {
        const auto found = _entries.find(key);
        if (found == _entries.end()) return nullptr;
        recent = {key, &found->second};
    }
    memory.entry = recent.entry;
    return recent.entry;
}

void GlyphAtlas::Trim() {
    if (_pages.size() <= kMostGlyphPages) return;
    // Saved first, because the assignment below puts the generation back to 1 and old memories
    // would then pass for current ones.
    const std::uint32_t next = _generation + 1;
    *this = {};
    _generation = next;
}

GlyphAtlas::Entry GlyphAtlas::Store(const GlyphImage& image) {
    const int width = image.width + 2 * kGlyphMargin;
    const int height = image.height + 2 * kGlyphMargin;
    // A blank entry has no page, so it draws nothing. The size limit also ensures that a new page
    // can hold the shelf.
    if (image.coverage.empty() || width > kGlyphPageSize || height > kGlyphPageSize) return {};

    Shelf& shelf = ShelfFor(width, height);
    const int x = shelf.used;
    shelf.used += width;
    shelf.page->Write(x + kGlyphMargin, shelf.y + kGlyphMargin, image.width, image.height,
                      image.coverage.data(), image.width);

    constexpr float texel = 1.0f / kGlyphPageSize;
    // Both rectangles include the margin, so texels and pixels still match. With `top` 9 and 12
    // rows, `height` is 14 and the lower edge lies at 9 + 1 - 14 = -4.
    return {
        shelf.page,
        {x * texel, shelf.y * texel, (x + width) * texel, (shelf.y + height) * texel},
        {static_cast<float>(image.left - kGlyphMargin), static_cast<float>(image.top + kGlyphMargin - height),
         static_cast<float>(width), static_cast<float>(height)}};
}

GlyphAtlas::Shelf& GlyphAtlas::ShelfFor(int width, int height) {
    // Rounds up to a multiple of 8, so that glyphs of similar height share shelves: 14 becomes 16,
    // and 17 becomes 24.
    const int shelfHeight = (height + kShelfHeightStep - 1) / kShelfHeightStep * kShelfHeightStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height == shelfHeight && shelf.used + width <= kGlyphPageSize) return shelf;
    }

    // The last shelf is on the last page, so the next goes right after it. With no shelves yet,
    // the full page size forces a first page.
    int y = _shelves.empty() ? kGlyphPageSize : _shelves.back().y + _shelves.back().height;
    if (y + shelfHeight > kGlyphPageSize) {
        _pages.push_back(std::make_unique<Texture>(kGlyphPageSize, kGlyphPageSize, "Glyphs"));
        y = 0;
    }
    // The reference holds only until another shelf is added, as the vector may move.
    return _shelves.emplace_back(Shelf{_pages.back().get(), y, shelfHeight});
}

} // namespace halvek
