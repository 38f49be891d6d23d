/*
 * Stores research levels and passes their effect to the shared option totals. A purchase adds the
 * gain of one level, while InitLabOptions adds full values and so needs totals that were cleared
 * before.
 */
#include "game/data/profile/user_lab.h"

#include "game/data/tables/halvek_lab.h"
#include "game/data/tables/option_list.h"

namespace halvek {

void UserLab::Describe(Fields<UserLab>& fields) {
    HALVEK_FIELDS(fields, m_dicLabLevels);
}

bool UserLab::IncLabLevel(int researchId) {
    const auto research = HalvekLab::GetData(researchId);
    const int level = GetLabLevel(researchId);
    if (!research || level >= research->maxLevel()) return false;

    m_dicLabLevels[researchId] = level + 1;
    // Just the difference is added: values of 10 and 15 for two levels add 5.
    OptionList::AddOption(research->researchOption(),
                          research->GetValue(level + 1) - research->GetValue(level));
    onLabLevelUp.Call(researchId, level + 1);
    return true;
}

void UserLab::InitLabOptions() const {
    for (const auto& [id, level] : m_dicLabLevels) {
        if (const auto research = HalvekLab::GetData(id)) {
            OptionList::AddOption(research->researchOption(), research->GetValue(level));
        }
    }
}

} // namespace halvek
