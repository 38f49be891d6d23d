#pragma once

#include <span>

#include "bake/artwork.h"

namespace halvek {

/// An artwork with its pictures.
struct DrawnArtwork {
    Artwork* artwork = nullptr;
    std::vector<Picture> pictures;
};

/// One atlas page, with the artworks that lie on it.
struct PackedPage {
    Atlas atlas;
    Bitmap bitmap;
    std::span<const DrawnArtwork> contents;
};

/// Lays a group's pictures out on as few pages as it takes, keeping those of each artwork together.
std::vector<PackedPage> PackPages(const PageGroup& group, std::span<const DrawnArtwork> artworks);

} // namespace halvek
