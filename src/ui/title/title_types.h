#pragma once

namespace halvek {

void RegisterTitleTypes();

} // namespace halvek
