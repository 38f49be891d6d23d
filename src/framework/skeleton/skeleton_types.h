#pragma once

namespace halvek {

void RegisterSkeletonTypes();

} // namespace halvek
