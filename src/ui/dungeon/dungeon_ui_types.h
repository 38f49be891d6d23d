#pragma once

namespace halvek {

void RegisterDungeonUiTypes();

} // namespace halvek
