#pragma once

namespace halvek {

void RegisterOfflineUiTypes();

} // namespace halvek
