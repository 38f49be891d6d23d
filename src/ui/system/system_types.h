#pragma once

namespace halvek {

void RegisterSystemTypes();

} // namespace halvek
