#pragma once

#include "bake/source_json.h"
#include "bake/svg_source.h"

namespace halvek {

/// A top-level group of a figure's drawing.
struct FigurePart {
    size_t layer = 0;
    std::string bone;
    std::string slot;
    std::string name;
    std::string skin;
    /// Empty to leave the bone where the rig hangs it.
    std::string parentBone;
    std::optional<std::vector<double>> pivot;
    bool hidden = false;

    /// Known once it is drawn: its atlas region, empty when it shows nothing, and where that lies.
    std::string region;
    SvgBox box;
};

/// The parts of a drawing from back to front.
std::vector<FigurePart> ReadFigureParts(const SvgSource& source);

/// Reads a rig of a folder, merged over the rigs it builds on, with each animation written out in full.
SourceJson LoadRig(const FilePath& folder, const std::string& name);

/// Puts drawn parts on a rig, giving a skeleton in its JSON form. What the parts have no use for is dropped.
SourceJson AssembleSkeleton(const std::vector<FigurePart>& parts, const SourceJson& rig);

} // namespace halvek
