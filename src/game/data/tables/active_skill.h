#pragma once

#include "game/data/tables/keyed_row.h"
#include "game/data/types/character_element.h"

namespace halvek {

enum class ActiveSkillType { Heal = 1, Mezz, Buff, Attack };

/// The tuning of a character's active skill.
struct ActiveSkill : EntityRow<ActiveSkill> {
    static void Describe(Fields<ActiveSkill>& fields);
    static void LoadTable();

    /// Throws for a parameter that the row lacks.
    float GetParameter(int index) const { return ParameterBases.at(index); }

    std::vector<float> ParameterBases;
    float BaseCoolDown = 0.0f;
    bool InitialCoolDownActivated = false;
    bool UseToggleAction = false;

    // Part of the file format; the game does not read these.
    CharacterElement Element{};
    std::string Name;
    std::string Description;
    std::string ParameterDescription;
    ActiveSkillType Type{};
    std::vector<int> ParameterDamageIndexes;
    std::vector<float> ParameterLevelFactors;
    float ContributionFactor = 0.0f;
};

} // namespace halvek
