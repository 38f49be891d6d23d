#pragma once

#include "engine/reflect/fields.h"
#include "foundation/events/event_ex.h"

namespace halvek {

/// The level of each research that the player has bought.
class UserLab {
public:
    /// The research and its new level.
    static inline EventEx::Type<int, int> onLabLevelUp;

    static void Describe(Fields<UserLab>& fields);

    int GetLabLevel(int researchId) const { return m_dicLabLevels.Get(researchId); }
    /// Also raises the research's option. False for an unknown research, or one at its maximum.
    bool IncLabLevel(int researchId);
    /// Adds all that the researches give to the option totals.
    void InitLabOptions() const;

private:
    OrderedMap<int, int> m_dicLabLevels;
};

} // namespace halvek
