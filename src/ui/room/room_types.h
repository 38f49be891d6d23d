#pragma once

namespace halvek {

void RegisterRoomTypes();

} // namespace halvek
