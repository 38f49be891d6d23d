#pragma once

namespace halvek {

/// Makes the foundation's components known to scenes and templates.
void RegisterFoundationTypes();

} // namespace halvek
