#pragma once

#include "game/data/settings/merge_setting.h"
#include "game/data/settings/reward_setting.h"
#include "game/data/settings/sprite_settings.h"
#include "game/data/settings/template_settings.h"

namespace halvek {

/// The asset that tunes rewards and merging, and names the icons of currencies and elements.
struct HalvekGameSettings : TemplateSettings<HalvekGameSettings> {
    static void Describe(Fields<HalvekGameSettings>& fields);
    static void LoadTable();

    const RewardSetting& rewardSettings() const { return m_rewardSetting; }
    const MergeSetting& mergeSettings() const { return m_mergeSetting; }
    const SpriteSettings& spriteSettings() const { return m_spriteSetting; }

    RewardSetting m_rewardSetting;
    MergeSetting m_mergeSetting;
    SpriteSettings m_spriteSetting;
};

} // namespace halvek
