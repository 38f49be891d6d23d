#pragma once

#include "bake/workspace.h"

namespace halvek {

struct SheetRequest {
    /// A regular expression that is searched for in resource paths.
    std::string pattern;
    /// A row of frames for each animation, in place of one pose for each figure.
    bool frames = false;
    /// Limits the frames to this animation.
    std::string animation;
    std::string skin;
    /// Pixels for each canvas unit.
    double zoom = 3;
};

/// Draws baked figures and sprites side by side, from the same files that the game reads, and returns a PNG.
std::string MakeContactSheet(const FilePath& content, const SheetRequest& request);

} // namespace halvek
