#pragma once

namespace halvek {

void RegisterJumpUiTypes();

} // namespace halvek
