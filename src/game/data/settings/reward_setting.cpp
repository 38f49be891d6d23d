/*
 * Works out what stages, returns and the touch chest pay, from formulas and rates held in
 * HalvekGameSettings. The static functions fetch that shared setting, while the const ones use the
 * object they are called on. Amounts are only returned, so crediting them is up to the caller.
 */
#include "game/data/settings/reward_setting.h"

#include "engine/math/random.h"
#include "game/data/settings/halvek_game_settings.h"

namespace halvek {

void RewardSetting::Describe(Fields<RewardSetting>& fields) {
    HALVEK_FIELDS(fields, m_stage, m_return, m_touchChest);
}

RewardSetting& RewardSetting::value() {
    return HalvekGameSettings::value().m_rewardSetting;
}

void RewardSetting::Stage::Describe(Fields<Stage>& fields) {
    HALVEK_FIELDS(fields, m_lFirstClearGem, m_goldStage, m_goldBoss, m_goldMonster, m_fRPointRate,
                  m_iRPointAmount);
}

std::int64_t RewardSetting::Stage::GetDropGoldPerMonster(int stage, int monsterCount) {
    constexpr float kShareDropped = 0.5f;
    const std::int64_t gold = value().m_stage.m_goldMonster.GetGrowValue(stage);
    // Without a monster count the full amount is returned, neither divided nor halved.
    if (monsterCount <= 0) return gold;
    // With 100 gold and 10 monsters, a coin is worth 100 / 10 * 0.5 = 5. With 400 monsters the
    // result of 0.125 is raised to 1, so a coin is never worthless.
    return ToLong(
        std::max(1.0f, static_cast<float>(gold) / static_cast<float>(monsterCount) * kShareDropped));
}

std::int64_t RewardSetting::Stage::GetDropGoldBoss(int stage) {
    return value().m_stage.m_goldBoss.GetGrowValue(stage);
}

int RewardSetting::Stage::randomRPoint() const {
    // The rate is compared with the raw draw, not with a percentage as in MergeSetting.
    return Random::Value() <= m_fRPointRate ? m_iRPointAmount : 0;
}

void RewardSetting::Return::ApplyRate::Describe(Fields<ApplyRate>& fields) {
    HALVEK_FIELDS(fields, m_fProgress, m_fRewardRate);
}

void RewardSetting::Return::Describe(Fields<Return>& fields) {
    HALVEK_FIELDS(fields, m_goldReward, m_coinMainElement, m_coinSubElement, m_arrApplyRate, m_priceDouble);
}

std::int64_t RewardSetting::Return::GetGoldReward(const ReturnInfo& info) const {
    return m_goldReward.GetGrowValue(info.curBestStage()) * info.multiplier();
}

std::int64_t RewardSetting::Return::GetMainCoin(const ReturnInfo& info) const {
    return m_coinMainElement.GetGrowValue(info.curBestStage()) * info.multiplier();
}

std::int64_t RewardSetting::Return::GetSubCoin(const ReturnInfo& info) const {
    return m_coinSubElement.GetGrowValue(info.curBestStage()) * info.multiplier();
}

std::int64_t RewardSetting::Return::GetDoublePrice(const ReturnInfo& info) const {
    // Unlike the rewards, the price ignores the multiplier.
    return m_priceDouble.GetGrowValue(info.curBestStage());
}

float RewardSetting::Return::GetReturnBonus(const ReturnInfo& info) const {
    return GetReturnBonus(info.curBestStage(), info.topStage());
}

float RewardSetting::Return::GetReturnBonus(int bestStage, int topStage) const {
    if (topStage <= 0 || m_arrApplyRate.empty()) return 0.0f;

    const float progress = static_cast<float>(bestStage) / static_cast<float>(topStage);
    // The first step above the progress wins, so steps must be stored in ascending order. With
    // steps at 0.5 and 1.0, stage 30 of 100 takes the first, and stage 50 takes the second because
    // the test is strict.
    for (const ApplyRate& step : m_arrApplyRate) {
        if (step.progress() > progress) return step.rewardRate();
    }
    // Progress at or beyond the last step keeps that step's rate.
    return m_arrApplyRate.back().rewardRate();
}

void RewardSetting::TouchChest::Describe(Fields<TouchChest>& fields) {
    HALVEK_FIELDS(fields, m_iGenInterval, m_rewardGold, m_rewardGem, m_rewardRPoint);
}

CurrencyAmount RewardSetting::TouchChest::PickReward(int stage) const {
    // The rates are weights and need not add up to 1. With 6, 3 and 1, a draw of 7 passes gold,
    // leaves 1 and gives gems.
    const float draw = Random::Range(0.0f, m_rewardGold.rate() + m_rewardGem.rate() + m_rewardRPoint.rate());
    if (draw <= m_rewardGold.rate()) return {CURRENCY::GOLD, m_rewardGold.value().GetGrowValue(stage)};
    if (draw - m_rewardGold.rate() <= m_rewardGem.rate()) return {CURRENCY::GEM, m_rewardGem.value()};
    return {CURRENCY::R_POINT, m_rewardRPoint.value()};
}

} // namespace halvek
