#include "game/meta/offline/offline_manager.h"

#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/time/time.h"
#include "foundation/util/number_extensions.h"
#include "framework/cloud/cloud_value_date_time.h"
#include "framework/core/frame_rate_manager.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/data/settings/reward_setting.h"
#include "game/stage/flow/game_scene.h"

namespace halvek {
namespace {

/// What an integer cannot hold comes from broken settings, and must pay nothing rather than the most.
template <class Int>
Int TruncateOrZero(float value) {
    return std::abs(value) < static_cast<float>(std::numeric_limits<Int>::max()) ? ToInt<Int>(value) : 0;
}

std::int64_t StageGold(int stage) {
    return RewardSetting::stage().goldStage().GetGrowValue(stage);
}

} // namespace

void OfflineManager::Describe(Fields<OfflineManager>& fields) {
    HALVEK_FIELDS(fields, m_fRecordInterval, m_iMinTopStage, m_fMaxOfflineDuration, m_fTimeMinimum,
                  m_fTimeStandard, m_fEnterScreenSave);
}

struct OfflineManager::State {
    CloudValueDateTime s_dateLastOnline{"CLOUD_TIME_OFFLINE_STARTED", ConflictRule::Highest,
                                        DateTime::MaxValue, DateTime::MaxValue};
};

constinit ManagerState<OfflineManager::State> OfflineManager::state{
    "offline progress is used before SavedValues::Create"};

void OfflineManager::CreateSavedValues() {
    state.Create();
}

void OfflineManager::FirstPlay() {
    RecordOnline(TimeManager::Now());
}

DateTime OfflineManager::lastOnlineTime() {
    return state().s_dateLastOnline.value();
}

void OfflineManager::RecordOnline(DateTime now) {
    state().s_dateLastOnline.SetValue(now);
}

std::shared_ptr<OfflineReward> OfflineManager::UpdateOnline() {
    if (!Loop::isFocused()) return nullptr;

    const DateTime now = TimeManager::Now();
    if (lastOnlineTime() == DateTime::MaxValue) {
        RecordOnline(now);
        return nullptr;
    }
    // A clock that was set back leaves the stamp alone, so that no stretch is paid twice.
    const double gap = (now - lastOnlineTime()).TotalSeconds();
    if (gap <= m_fRecordInterval) return nullptr;

    const bool isPaid = isRewardAvailable() && gap > 2.0f * m_fRecordInterval;
    auto reward = isPaid ? OnBackToOnline(static_cast<float>(gap)) : nullptr;
    RecordOnline(now);
    return reward;
}

bool OfflineManager::isRewardAvailable() {
    if (!m_bRewardAvailable) {
        m_bRewardAvailable = UserManager::GetUnitRank(HalvekCharNormal::RANK_MERGE_HERO) != nullptr;
    }
    return m_bRewardAvailable;
}

std::shared_ptr<OfflineReward> OfflineManager::OnBackToOnline(float offlineDuration) const {
    const int top = UserManager::topStage();
    if (top < m_iMinTopStage) return nullptr;

    auto reward = std::make_shared<OfflineReward>();
    reward->m_fClearEfficiency = OptionList::GetFinalValue(OPTION::OFFLINE_PROGRESS_RATE, 0.0f);
    reward->m_fRewardEfficiency = OptionList::GetFinalValue(OPTION::OFFLINE_REWARD_RATE, 0.0f);
    reward->m_fUnitEfficiency = OptionList::GetFinalValue(OPTION::OFFLINE_SUMMON_RATE, 0.0f);
    reward->m_fOfflineDuration = offlineDuration;
    reward->m_fAppliedDuration = reward->clearEfficiency() * std::min(offlineDuration, m_fMaxOfflineDuration);
    reward->m_iStartStage = std::min(UserManager::curStageNo().Value(), top);

    const Climb climb = ClimbStages(reward->startStage(), top, reward->appliedDuration());
    const int repeats = FloorToInt((reward->appliedDuration() - climb.usedTime) / m_fTimeStandard);
    const std::int64_t gold = climb.gold + StageGold(climb.reached) * std::max(repeats, 0);
    reward->m_iCurrentStage = climb.reached;
    reward->m_iTopStageRepeatCount = repeats;
    reward->m_lRewardGold =
        TruncateOrZero<std::int64_t>(static_cast<float>(gold) * reward->rewardEfficiency());
    if (reward->rewardGold() <= 0) return nullptr;

    SetScreenSave(false);
    const float secondsPerSummon =
        (2.0f - reward->unitEfficiency()) * OptionList::GetFinalValue(OPTION::UNIT_SUMMON_COOLTIME, 0.0f);
    reward->m_iRewardUnitAmount = TruncateOrZero<int>(reward->appliedDuration() / secondsPerSummon);
    reward->m_lstUnitRewards = OfflineReward::GetRewardRewardList(reward->rewardUnitAmount());
    return reward;
}

OfflineManager::Climb OfflineManager::ClimbStages(int start, int top, float seconds) const {
    Climb climb{.reached = start};
    if (start >= top) return climb;

    const float increase = GetIncreaseTime(top, m_fTimeMinimum, m_fTimeStandard);
    const auto timeUpTo = [&](int stage) { return GetPlayTime(stage, m_fTimeMinimum, increase); };

    // The first stage must fit into the time, but is not counted against the stages after it.
    climb.usedTime = timeUpTo(start) - timeUpTo(start - 1);
    while (seconds > climb.usedTime) {
        climb.gold = LongExtensions::SafeAdd(climb.gold, StageGold(climb.reached));
        if (climb.reached == top) break;
        climb.usedTime = timeUpTo(++climb.reached) - timeUpTo(start);
    }
    return climb;
}

float OfflineManager::GetIncreaseTime(int topStage, float minimumTime, float standardTime) {
    return (standardTime - minimumTime) / static_cast<float>(topStage - 1);
}

float OfflineManager::GetPlayTime(int stage, float minimumTime, float increaseTime) {
    const std::int64_t increases = std::int64_t{stage} * (stage - 1) / 2;
    return static_cast<float>(increases) * increaseTime + static_cast<float>(stage) * minimumTime;
}

void OfflineManager::SetScreenSave(bool on) {
    s_bScreenSave.SetValue(on);
    if (on) {
        FrameRateManager::SetManualFrameRate(FRAME_RATE_SCREEN_SAVE);
    } else {
        FrameRateManager::RestoreFrameRate();
    }
}

bool OfflineManager::isInputAny() {
    return Input::TouchCount() > 0;
}

void OfflineManager::OnCreate() {
    UserManager::onLoadComplete.Add({this, &OfflineManager::OnLoadComplete});
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void OfflineManager::OnAppPause(bool paused) {
    if (paused) SetScreenSave(false);
}

void OfflineManager::OnDestroy() {
    UserManager::onLoadComplete.Delete({this, &OfflineManager::OnLoadComplete});
}

void OfflineManager::OnLoadComplete() {
    m_bRewardAvailable = false;
    isRewardAvailable();
}

void OfflineManager::UpdateDetectInput() {
    if (s_bScreenSave.Value() || isInputAny()) {
        m_fLastInput = Time::time();
    } else if (GameScene::isInitialized() && Time::time() - m_fLastInput > m_fEnterScreenSave) {
        SetScreenSave(true);
    }
}

} // namespace halvek
