/*
 * Draws whether a merge gives a shiny soldier, with the rates held in HalvekGameSettings.
 */
#include "game/data/settings/merge_setting.h"

#include "engine/math/random.h"
#include "game/data/settings/halvek_game_settings.h"

namespace halvek {

void MergeSetting::Describe(Fields<MergeSetting>& fields) {
    HALVEK_FIELDS(fields, m_fShinyBaseRate, m_fShinyIncreaseRate);
}

MergeSetting& MergeSetting::value() {
    return HalvekGameSettings::value().m_mergeSetting;
}

bool MergeSetting::IsPickShiny(int failCount) {
    const MergeSetting& rates = value();
    // At the initial rates, 100 misses give 0.5 + 0.005 * 100 = 1 percent.
    const float percent = rates.m_fShinyBaseRate + rates.m_fShinyIncreaseRate * static_cast<float>(failCount);
    return Random::Range(0.0f, 100.0f) <= percent;
}

} // namespace halvek
