#pragma once

#include "engine/skeleton/skeleton_data.h"

namespace halvek {

/// Reads a skeleton from its JSON form, which docs/content.md describes. Lengths are multiplied by `scale`.
/// Throws, saying where, when the text is malformed or names something that is not there.
std::shared_ptr<SkeletonData> ReadSkeletonJson(std::string_view text, const AtlasAttachmentLoader& loader,
                                               float scale = 1);

} // namespace halvek
