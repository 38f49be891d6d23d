#pragma once

#include <string>
#include <string_view>

#include "engine/skeleton/atlas.h"
#include "engine/skeleton/skeleton_data.h"

namespace halvek {

/// A page of 32 by 16 pixels with the regions "a" on its left and "b" on its right, each 10 by 20 units.
inline constexpr std::string_view kTestAtlas = R"(atlas
page 32 16 clamp test/page
region 0 0 16 16  10 20  0.5 0.5  0 0 0 0  a
region 16 0 16 16  10 20  0.5 0  1 2 3 4  b
end
)";

/// A small skeleton over that atlas with every kind of timeline that the JSON form has.
extern const std::string_view kTestSkeleton;

std::shared_ptr<SkeletonData> ReadTestSkeleton(std::string_view json = kTestSkeleton, float scale = 1);

/// Puts a skeleton asset into the resource store, with an atlas page of its own. `skeletonFile` is in either
/// form, and `moreFields` starts with a comma.
void PutTestFigure(const std::string& path, std::string_view skeletonFile = kTestSkeleton,
                   const std::string& moreFields = {});

} // namespace halvek
