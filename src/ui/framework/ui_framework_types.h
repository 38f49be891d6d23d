#pragma once

namespace halvek {

void RegisterUiFrameworkTypes();

} // namespace halvek
