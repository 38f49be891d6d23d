#pragma once

namespace halvek {

void RegisterHudTypes();

} // namespace halvek
