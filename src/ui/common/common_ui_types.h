#pragma once

namespace halvek {

void RegisterCommonUiTypes();

} // namespace halvek
