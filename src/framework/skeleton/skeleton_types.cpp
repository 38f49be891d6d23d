/*
 * Registers the skeleton components with Types, so that one call covers them both.
 */
#include "framework/skeleton/skeleton_types.h"

#include "framework/skeleton/fast_spine.h"
#include "framework/skeleton/skeleton_graphic.h"

namespace halvek {

void RegisterSkeletonTypes() {
    Types::Register<FastSpine>();
    Types::Register<SkeletonGraphic>();
}

} // namespace halvek
