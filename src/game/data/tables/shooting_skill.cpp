/*
 * Lists the fields of a shooting skill row and reads its file unless `isLoaded` is already set.
 */
#include "game/data/tables/shooting_skill.h"

namespace halvek {

void ShootingSkill::Describe(Fields<ShootingSkill>& fields) {
    HALVEK_FIELDS(fields, _Id, Description, ShootingForm, MainShootingForm, SubShootingForm);
}

void ShootingSkill::LoadTable() {
    if (!isLoaded) Load("ShootingSkillTable.json");
}

} // namespace halvek
