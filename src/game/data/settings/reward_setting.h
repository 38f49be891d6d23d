#pragma once

#include "game/data/types/grow_formula.h"
#include "game/data/types/stage_results.h"

namespace halvek {

/// What stages, returns and the touch chest pay. Every formula grows with a stage number.
struct RewardSetting {
    struct Stage {
        static void Describe(Fields<Stage>& fields);

        /// The worth of one of the coins that a stage's monsters drop.
        static std::int64_t GetDropGoldPerMonster(int stage, int monsterCount);
        static std::int64_t GetDropGoldBoss(int stage);

        std::int64_t gemFirstClear() const { return m_lFirstClearGem; }
        const RewardGold& goldStage() const { return m_goldStage; }
        const RewardGold& goldBoss() const { return m_goldBoss; }
        const RewardGold& goldMonster() const { return m_goldMonster; }
        /// A new draw at each call.
        int randomRPoint() const;

        std::int64_t m_lFirstClearGem = 5;
        RewardGold m_goldStage;
        RewardGold m_goldBoss;
        RewardGold m_goldMonster;
        float m_fRPointRate = 0.1f;
        int m_iRPointAmount = 3;
    };

    struct Return {
        /// The rate that is shown while best stage / top stage is below the progress.
        struct ApplyRate {
            static void Describe(Fields<ApplyRate>& fields);

            float progress() const { return m_fProgress; }
            float rewardRate() const { return m_fRewardRate; }

            float m_fProgress = 0.0f;
            float m_fRewardRate = 0.0f;
        };

        static void Describe(Fields<Return>& fields);

        const RewardGold& goldReward() const { return m_goldReward; }
        const Reward& coinMain() const { return m_coinMainElement; }
        const Reward& coinSub() const { return m_coinSubElement; }
        const Price& priceDoubleReward() const { return m_priceDouble; }

        std::int64_t GetGoldReward(const ReturnInfo& info) const;
        /// Coins of the element played, and of each other one.
        std::int64_t GetMainCoin(const ReturnInfo& info) const;
        std::int64_t GetSubCoin(const ReturnInfo& info) const;
        /// In gems.
        std::int64_t GetDoublePrice(const ReturnInfo& info) const;
        float GetReturnBonus(const ReturnInfo& info) const;
        float GetReturnBonus(int bestStage, int topStage) const;

        RewardGold m_goldReward;
        Reward m_coinMainElement;
        Reward m_coinSubElement;
        std::vector<ApplyRate> m_arrApplyRate;
        Price m_priceDouble;
    };

    struct TouchChest {
        static void Describe(Fields<TouchChest>& fields);

        /// Seconds between two chests.
        float genInterval() const { return m_iGenInterval; }
        CurrencyAmount PickReward(int stage) const;

        float m_iGenInterval = 80.0f;
        RandomRewardGrow m_rewardGold;
        RandomRewardLong m_rewardGem;
        RandomRewardLong m_rewardRPoint;
    };

    static void Describe(Fields<RewardSetting>& fields);

    static RewardSetting& value();
    static const Stage& stage() { return value().m_stage; }
    static const Return& returnStage() { return value().m_return; }
    static const TouchChest& touchChest() { return value().m_touchChest; }

    Stage m_stage;
    Return m_return;
    TouchChest m_touchChest;
};

} // namespace halvek
