#pragma once

#include "game/data/types/reward_data.h"
#include "game/data/types/stage_results.h"

namespace halvek {

/// What one absence earned. `OfflineManager` makes it; the profile takes it and a popup shows it.
class OfflineReward final : public OfflineResult {
public:
    /// The soldiers that so many summons merge into, highest rank first. Rolls for shiny ones.
    static std::vector<UnitAmount> GetRewardRewardList(int amount);

    /// Skips an entry that is no soldier.
    static void CallbackUnitRankAmount(const std::vector<UnitAmount>& units, const UnitCallback& callback);
    void CallbackUnitRankAmount(const UnitCallback& callback) const override {
        CallbackUnitRankAmount(m_lstUnitRewards, callback);
    }

    /// The whole time away in seconds, and the part of it that was played.
    float offlineDuration() const { return m_fOfflineDuration; }
    float appliedDuration() const { return m_fAppliedDuration; }
    int startStage() const { return m_iStartStage; }
    int currentStage() const { return m_iCurrentStage; }
    /// Zero or less when the top stage was not reached.
    int topStageRepeatCount() const { return m_iTopStageRepeatCount; }
    float clearEfficiency() const { return m_fClearEfficiency; }
    std::int64_t rewardGold() const { return m_lRewardGold; }
    float rewardEfficiency() const { return m_fRewardEfficiency; }
    /// In summons.
    int rewardUnitAmount() const { return m_iRewardUnitAmount; }
    float unitEfficiency() const { return m_fUnitEfficiency; }

private:
    friend class OfflineManager;

    float m_fOfflineDuration = 0.0f;
    float m_fAppliedDuration = 0.0f;
    int m_iStartStage = 0;
    int m_iTopStageRepeatCount = 0;
    float m_fClearEfficiency = 0.0f;
    float m_fRewardEfficiency = 0.0f;
    int m_iRewardUnitAmount = 0;
    float m_fUnitEfficiency = 0.0f;
    std::vector<UnitAmount> m_lstUnitRewards;
};

} // namespace halvek
