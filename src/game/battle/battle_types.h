#pragma once

namespace halvek {

void RegisterBattleTypes();

} // namespace halvek
