#pragma once

namespace halvek {

void RegisterRuneUiTypes();

} // namespace halvek
