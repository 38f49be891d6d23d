#pragma once

namespace halvek {

void RegisterOptionsTypes();

} // namespace halvek
