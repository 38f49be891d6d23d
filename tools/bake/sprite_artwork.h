#pragma once

#include "bake/artwork.h"
#include "bake/svg_source.h"

namespace halvek {

/// One sprite: a box of a drawing, showing all of it or some of its top-level groups.
class SpriteArtwork : public Artwork {
public:
    static constexpr double kDefaultResolution = 3;

    const FilePath& File() const override { return file; }
    PageGroup Group() const override { return group; }
    std::string Recipe() const override;
    std::vector<Picture> Draw() override;

    FilePath file;
    std::string svg;
    SvgBox viewBox;
    SvgBox box;
    /// Empty for the whole drawing.
    std::vector<size_t> layers;
    double resolution = kDefaultResolution;
    PageGroup group;
    AtlasRegion region;
};

} // namespace halvek
