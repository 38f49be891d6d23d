#pragma once

namespace halvek {

void RegisterSoundTypes();

} // namespace halvek
