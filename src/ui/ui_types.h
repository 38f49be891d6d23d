#pragma once

namespace halvek {

/// Makes the screens' components known to scenes and templates.
void RegisterUiTypes();

/// Answers what the layers below ask of the screens.
void InstallUiHooks();

} // namespace halvek
