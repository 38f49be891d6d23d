#pragma once

namespace halvek {

void RegisterRenderTypes();

} // namespace halvek
