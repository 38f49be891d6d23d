#pragma once

namespace halvek {

/// The screens of goals and rewards: missions, the guide, attendance, the chest and the player's level.
void RegisterMissionUiTypes();

} // namespace halvek
