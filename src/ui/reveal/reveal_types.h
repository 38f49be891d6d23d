#pragma once

namespace halvek {

void RegisterRevealTypes();

} // namespace halvek
