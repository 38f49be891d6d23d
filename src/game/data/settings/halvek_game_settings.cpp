/*
 * Lists the three setting groups of the asset and loads it under its fixed name.
 */
#include "game/data/settings/halvek_game_settings.h"

namespace halvek {

void HalvekGameSettings::Describe(Fields<HalvekGameSettings>& fields) {
    HALVEK_FIELDS(fields, m_rewardSetting, m_mergeSetting, m_spriteSetting);
}

void HalvekGameSettings::LoadTable() {
    LoadSettings("HalvekGameSettings");
}

} // namespace halvek
