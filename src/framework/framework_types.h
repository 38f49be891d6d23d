#pragma once

namespace halvek {

/// Makes the framework's components known to scenes and templates.
void RegisterFrameworkTypes();

} // namespace halvek
