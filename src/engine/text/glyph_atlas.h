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
    };

    /// An entry as a text last drew it, which spares the lookup while the shape and the atlas stay the same.
    /// It points into the atlas rather than holding a copy: the atlas's entries stay where they are until it
    /// starts afresh, which the generation tells, and half the size keeps a text's memories on fewer cache
    /// lines.
    struct Remembered {
        GlyphShape shape;
        std::uint32_t generation = 0;
        const Entry* entry = nullptr;
    };

    /// Inline, as every text that is drawn asks for it.
    static GlyphAtlas& Shared() {
        static GlyphAtlas atlas;
        return atlas;
    }

    const Entry& Find(FontFace face, bool bold, const GlyphShape& shape);
    /// The same, for a glyph whose face and boldness are those it had when `memory` was last filled. Inline,
    /// because most glyphs of a frame find what they found the frame before.
    const Entry& Find(FontFace face, bool bold, const GlyphShape& shape, Remembered& memory) {
        if (const Entry* entry = Recall(shape, memory)) return *entry;
        return Remember(face, bold, shape, memory);
    }

    /// The entry that `memory` holds for the shape, or null when it must be looked up. Changes nothing.
    const Entry* Recall(const GlyphShape& shape, const Remembered& memory) const {
        // Compared as bytes, a few words at once rather than member by member.
        static_assert(std::has_unique_object_representations_v<GlyphShape>, "a shape is its bytes");
        if (memory.generation == _generation && std::memcmp(&memory.shape, &shape, sizeof shape) == 0)
            return memory.entry;
        return nullptr;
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
    /// Counts the fresh starts; memories of another generation are stale.
    std::uint32_t _generation = 1;
};

} // namespace halvek
