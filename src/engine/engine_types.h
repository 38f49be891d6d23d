#pragma once

namespace halvek {

/// Makes the engine's components known to scenes and templates.
void RegisterEngineTypes();

} // namespace halvek
