#pragma once

#include "engine/math/rect.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"

#include <array>
#include <cstring>
#include <type_traits>

namespace halvek {

/// Keeps rasterised glyphs on shelves of a few texture pages.
class GlyphAtlas {
public:
    static constexpr int kLargestPixelSize = 256;
    /// In quarters of a pixel.
    static constexpr int kWidestOutline = 127;

    struct Entry {
        /// None for a glyph without ink.
        const Texture* page = nullptr;
        UvRect uv;
        /// In pixels from the pen, y up.
        Rect bounds;
        /// `KeyOf` the glyph's shape, which a memory checks it by.
        std::uint64_t key = 0;
    };
    /// What a memory yet to be filled points to. No glyph has its key, whose shift field is all ones, so it
    /// serves none, and a memory need not be checked for null before its entry's key is read.
    static const Entry kForgotten;

    /// An entry as a text last drew it, which spares the lookup while the shape stays the same. It points
    /// into the atlas rather than holding a copy, and the entry's key tells whether it is the glyph asked
    /// for: the memories of a text's glyphs are read for every glyph it draws and touched afresh each frame,
    /// and a word each keeps them on few cache lines, where the entries they point to are the few that the
    /// frame's texts share. The atlas's entries stay where they are until it starts afresh, so memories hold
    /// only within a `Generation()`: a text forgets its own when the generation changes.
    struct Remembered {
        const Entry* entry = &kForgotten;
    };

    /// Inline, as every text that is drawn asks for it.
    static GlyphAtlas& Shared() {
        static GlyphAtlas atlas;
        return atlas;
    }

    /// What tells one glyph from another: no two shapes of the faces share it.
    static std::uint64_t KeyOf(FontFace face, bool bold, const GlyphShape& shape) {
        return KeyOf(face, bold, shape.character, SizeKey(shape.pixelSize, shape.outline), shape.shift);
    }
    /// The same, with the part of the key that the shape's size and outline give, which a text's glyphs
    /// share. Ten bits a field, written out: as a loop over the fields it is not unrolled.
    static std::uint64_t KeyOf(FontFace face, bool bold, char32_t character, std::uint64_t sizeKey,
                               int shift) {
        return std::uint64_t{character} << 40 | KeyField(static_cast<int>(face) * 2 + bold) << 30 | sizeKey |
               KeyField(shift);
    }
    static std::uint64_t SizeKey(int pixelSize, int outline) {
        return KeyField(pixelSize) << 20 | KeyField(outline) << 10;
    }

    /// Counts the fresh starts.
    std::uint32_t Generation() const { return _generation; }

    const Entry& Find(FontFace face, bool bold, const GlyphShape& shape);
    /// The same, with a memory of this generation. Inline, because most glyphs of a frame find what they
    /// found the frame before.
    const Entry& Find(FontFace face, bool bold, const GlyphShape& shape, Remembered& memory) {
        const std::uint64_t key = KeyOf(face, bold, shape);
        if (const Entry* entry = Recall(key, memory)) return *entry;
        return Remember(face, bold, shape, memory);
    }

    /// The entry that `memory`, of this generation, holds for the glyph with this key, or null when it must
    /// be looked up. Changes nothing.
    static const Entry* Recall(std::uint64_t key, const Remembered& memory) {
        return memory.entry->key == key ? memory.entry : nullptr;
    }

    /// `Find` for a shape that the atlas already holds, which it remembers in `memory`; null, with nothing
    /// changed, for one it would have to rasterise and place.
    const Entry* FindKnown(FontFace face, bool bold, const GlyphShape& shape, Remembered& memory);

    /// Starts afresh when too many pages have filled. Call it between frames, when no draw list needs them.
    void Trim();

private:
    struct Shelf {
        Texture* page = nullptr;
        int y = 0;
        int height = 0;
        int used = 0;
    };

    static std::uint64_t KeyField(int value) { return static_cast<std::uint64_t>(value); }
    const Entry& Remember(FontFace face, bool bold, const GlyphShape& shape, Remembered& memory);
    Entry Store(const GlyphImage& image);
    Shelf& ShelfFor(int width, int height);

    /// The glyphs of a frame's texts, most of which were drawn the frame before, looked up without the map.
    /// The map's entries stay where they are as it grows.
    struct Recent {
        std::uint64_t key = 0;
        const Entry* entry = nullptr;
    };
    static constexpr int kRecentBits = 11;
    Recent& RecentFor(std::uint64_t key);

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::array<Recent, std::size_t{1} << kRecentBits> _recent{};
    std::vector<std::unique_ptr<Texture>> _pages;
    std::vector<Shelf> _shelves;
    std::uint32_t _generation = 1;
};

} // namespace halvek
