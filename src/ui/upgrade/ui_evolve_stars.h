/*
 * Switches on as many stars as the grade given.
 */
#pragma once

#include "engine/scene/component.h"

namespace halvek {

/// Shows a star for each evolve grade.
class UIEvolveStars : public Component {
public:
    static void Describe(Fields<UIEvolveStars>& fields) { HALVEK_FIELDS(fields, m_objStars); }

    void SetEvolveGrade(int argGrade) {
        int counted = 0;
        for (const Ref<Object>& star : m_objStars) {
            // Counts only stars that are set: grade 2 over a, an unset entry, b and c lights a and
            // b.
            if (star) star->SetActive(counted++ < argGrade);
        }
    }

private:
    std::vector<Ref<Object>> m_objStars;
};

} // namespace halvek
