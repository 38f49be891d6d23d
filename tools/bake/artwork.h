#pragma once

#include <map>
#include <memory>

#include "bake/art_style.h"
#include "engine/render/bitmap.h"
#include "engine/skeleton/atlas.h"

namespace halvek {

/// The pixels of an atlas region that has no place yet.
struct Picture {
    AtlasRegion region;
    Bitmap bitmap;
};

/// Bytes by output file name.
using BakedFiles = std::map<FilePath, std::string>;

/// Artworks of one group share atlas pages, and are baked again together.
struct PageGroup {
    enum class Kind {
        Sprites,
        Figures,
        /// One sprite that fills a texture of its own.
        Texture,
        TilingTexture,
    };

    Kind kind;
    std::string name;

    auto operator<=>(const PageGroup&) const = default;
};

/// Something drawn from an SVG file whose pictures must all land on one atlas page.
class Artwork {
public:
    virtual ~Artwork() = default;

    virtual const FilePath& File() const = 0;
    virtual PageGroup Group() const = 0;
    /// Everything that the result depends on. It is baked again when this changes.
    virtual std::string Recipe() const = 0;
    virtual std::vector<Picture> Draw() = 0;
    /// Makes whatever files go with the pictures, now that they have their places.
    virtual BakedFiles Finish(const Atlas& /*page*/) const { return {}; }
};

using Artworks = std::vector<std::unique_ptr<Artwork>>;

/// Adds the sprites below `art/`.
void FindSprites(const Workspace& workspace, const ArtStyle& style, Artworks& artworks);

/// Adds the figures, and their icons, that the manifests below `skeletons/` list.
void FindFigures(const Workspace& workspace, const ArtStyle& style, Artworks& artworks);

} // namespace halvek
