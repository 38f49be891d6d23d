#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/handler.h"
#include "game/data/types/character_element.h"

namespace halvek {

struct HalvekCharNormal;

/// What a cleared stage pays.
struct ResultClear {
    int clearStage() const { return m_iClearStage; }
    std::int64_t rewardGold() const { return m_lRewardGold; }
    std::int64_t rewardRPoint() const { return m_lRewardRPoint; }

    int m_iClearStage = 0;
    std::int64_t m_lRewardGold = 0;
    std::int64_t m_lRewardRPoint = 0;
};

/// The situation in which the player goes back to stage 1 for a reward.
struct ReturnInfo {
    int curBestStage() const { return m_iCurBestStage; }
    int topStage() const { return m_iTopStage; }
    CharacterElement stageElement() const { return m_stageElement; }
    int multiplier() const { return m_iMultiplier; }
    bool isDouble() const { return m_iMultiplier > 1; }
    void SetDouble(int multiplier) { m_iMultiplier = multiplier; }

    int m_iCurBestStage = 0;
    int m_iTopStage = 0;
    CharacterElement m_stageElement = CharacterElement::None;
    int m_iMultiplier = 1;
};

/// What each stage that was jumped over paid, in ascending order.
struct JumpResult {
    struct StageReward {
        int stage() const { return m_iStage; }
        std::int64_t rewardGold() const { return m_lRewardGold; }
        std::int64_t rewardRPoint() const { return m_lRewardRPoint; }

        int m_iStage = 0;
        std::int64_t m_lRewardGold = 0;
        std::int64_t m_lRewardRPoint = 0;
    };

    const std::vector<StageReward>& stageRewards() const { return m_lstStageRewards; }
    void AddStage(int stage, std::int64_t gold, std::int64_t rPoint) {
        m_lstStageRewards.push_back({stage, gold, rPoint});
    }

    std::vector<StageReward> m_lstStageRewards;
};

/// What the profile takes from the reward for time spent away.
struct OfflineResult {
    using UnitCallback = Handler<void(std::shared_ptr<HalvekCharNormal> soldier, int amount)>;

    virtual ~OfflineResult() = default;
    virtual void CallbackUnitRankAmount(const UnitCallback& callback) const = 0;

    /// The stage reached.
    int m_iCurrentStage = 0;
    std::int64_t m_lRewardGold = 0;
};

} // namespace halvek
