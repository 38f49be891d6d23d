#pragma once

#include "engine/reflect/fields.h"

namespace halvek {

/// The chance that merging two soldiers of rank 9 gives a shiny one. Each miss raises it.
struct MergeSetting {
    static void Describe(Fields<MergeSetting>& fields);
    static MergeSetting& value();

    static bool IsPickShiny(int failCount);

    /// Both in percent.
    float m_fShinyBaseRate = 0.5f;
    float m_fShinyIncreaseRate = 0.005f;
};

} // namespace halvek
