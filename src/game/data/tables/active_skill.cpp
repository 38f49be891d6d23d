/*
 * Lists the fields of an active skill row and loads the table from its JSON file, unless isLoaded
 * is already set.
 */
#include "game/data/tables/active_skill.h"

namespace halvek {

void ActiveSkill::Describe(Fields<ActiveSkill>& fields) {
    HALVEK_FIELDS(fields, _Id, ParameterBases, BaseCoolDown, InitialCoolDownActivated, UseToggleAction,
                  Element, Name, Description, ParameterDescription, Type, ParameterDamageIndexes,
                  ParameterLevelFactors, ContributionFactor);
}

void ActiveSkill::LoadTable() {
    if (!isLoaded) Load("ActiveSkillTable.json");
}

} // namespace halvek
