#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

/// How fast a held button repeats, by how often it has acted in this press.
struct PressingAction {
    struct IntervalUnit {
        static void Describe(Fields<IntervalUnit>& fields) { HALVEK_FIELDS(fields, m_iCount, m_fInterval); }

        int count() const { return m_iCount; }
        float interval() const { return m_fInterval; }

        int m_iCount = 0;
        float m_fInterval = 0.0f;
    };

    static void Describe(Fields<PressingAction>& fields) { HALVEK_FIELDS(fields, m_interval); }

    /// Seconds; `argDefault` until the first entry's count is reached.
    float GetInterval(int argCount, float argDefault) const {
        float seconds = argDefault;
        for (const IntervalUnit& unit : m_interval) {
            if (unit.count() > argCount) break;
            seconds = unit.interval();
        }
        return seconds;
    }

    /// In ascending order of count.
    std::vector<IntervalUnit> m_interval;
};

} // namespace halvek
