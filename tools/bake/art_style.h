#pragma once

#include <map>

#include "bake/workspace.h"

namespace halvek {

/// Colours by name.
using Palette = std::map<std::string, std::string>;

/// The style sheet and the palettes that all drawings share.
class ArtStyle {
public:
    static constexpr const char* kDefaultPalette = "default";

    explicit ArtStyle(const Workspace& workspace);

    /// A palette with everything it inherits. Throws for an unknown name.
    Palette FindPalette(const std::string& name) const;

    /// Makes a drawing stand alone: the style sheet and a class for each colour take the place of
    /// `SvgSource::kStyleMark`, and each `var(--name)` becomes its colour.
    std::string Dress(std::string svg, const Palette& palette) const;

private:
    std::string _styleSheet;
    std::map<std::string, Palette> _palettes;
};

} // namespace halvek
