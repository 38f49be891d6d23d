/*
 * Registers the types of the game data and creates its saved values in a fixed order.
 */
#include "game/data/game_data.h"

#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/data/scene_markers.h"
#include "game/data/tables/tank_skill.h"

namespace halvek {

void RegisterGameDataTypes() {
    Types::Register<UserManager, UnitGenerator, ArmyManager, FacebookInitializer>();
    Types::Register<InvincibleTankSkillDesc, HealTankSkillDesc, ChargedAirWallTankSkillDesc,
                    PiraticalTankSkillDesc, BulldozerTankSkillDesc, BigDamageReduceTankSkillDesc>();
}

void SavedValues::Create() {
    UserManager::CreateSavedValues();
    UnitGenerator::CreateSavedValues();
    // Runs last, so the functions added by other modules find the values of UserManager and
    // UnitGenerator already created.
    onCreate.Call();
}

} // namespace halvek
