#pragma once

namespace halvek {

void RegisterExploreUiTypes();

} // namespace halvek
