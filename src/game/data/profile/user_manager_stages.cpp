/*
 * Moves the player through the stages and pays for it, by play, jump, offline time or a return to
 * stage 1. Clearing can raise three separate records: the top stage of the current element's line,
 * the highest stage overall, which sets the player level, and the best stage since the last
 * return. The sum of the lines' top stages goes to a leaderboard, and a successful submission
 * reloads the rank. The return cooldown is saved as a date, while the checks read a cached number
 * of seconds that UpdateReturnCooltime refreshes.
 */
#include "engine/cloud/leaderboards.h"
#include "foundation/util/number_extensions.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager_state.h"
#include "game/data/settings/reward_setting.h"
#include "game/data/types/game_constants.h"

namespace halvek {

namespace {

constexpr const char* kTotalStageBoard = "TOTAL_STAGE";

} // namespace

ObEncInt& UserManager::playerLevel() {
    return state().s_iPlayerLevel.observer();
}

ObEncInt& UserManager::playerRewardLevel() {
    return state().s_iPlayerRewardLevel.observer();
}

ObEncInt& UserManager::curStageNo() {
    return state().s_currentStage.observer();
}

ObEncInt& UserManager::curBestStageNo() {
    return state().s_currentBestStage.observer();
}

ObEncInt& UserManager::totalTopStageNo() {
    return state().s_totalTopStage.observer();
}

ObEncInt& UserManager::totalStageSum() {
    return state().s_totalStageSum;
}

ObEncInt& UserManager::totalStageRank() {
    return state().s_totalStageRank;
}

StageElement& UserManager::GetStageElement(CharacterElement element) {
    // An element numbered 3 is found at lines[2]. A value that is no element falls back to the
    // neutral line at index 0.
    return *state().lines[IsElement(element) ? static_cast<int>(element) - 1 : 0];
}

const std::array<std::shared_ptr<StageElement>, kElements.size()>& UserManager::GetStageElementEnumerator() {
    return state().lines;
}

CharacterElement UserManager::currentStageElement() {
    return static_cast<CharacterElement>(state().s_stageElementIndex.value());
}

std::shared_ptr<HalvekStage> UserManager::currentStageData() {
    return HalvekStage::GetData(currentStageElement(), curStageNo().Value());
}

void UserManager::SetStageElement(CharacterElement element) {
    state().s_stageElementIndex.SetValue(static_cast<int>(element));
}

void UserManager::ClearStage(const ResultClear& result) {
    // Read before s_currentStage moves on, because the records below concern the stage just
    // cleared. Clearing 12 with a best of 9 and an overall top of 15 leads to stage 13, lifts the
    // best to 12 and leaves the overall top alone.
    const int stage = curStageNo().Value();
    AddUserGold(result.m_lRewardGold);
    AddUserRPoint(result.m_lRewardRPoint);
    state().s_currentStage.SetValue(IntExtensions::SafeAdd(stage, 1));

    if (stage > topStage()) RecordFirstClear(stage);
    if (stage > totalTopStageNo().Value()) {
        state().s_totalTopStage.SetValue(stage);
        onTotalTopStage.Call(stage);
        if (GetPlayerLevel(stage) > playerLevel().Value())
            state().s_iPlayerLevel.SetValue(GetPlayerLevel(stage));
    }
    if (stage > curBestStageNo().Value()) state().s_currentBestStage.SetValue(stage);
}

void UserManager::RecordFirstClear(int stage) {
    StageElement& line = currentStageElementData();
    // The line must hold its new top before UpdateTotalStageSum adds up the lines.
    line.SetTopStage(stage);
    UpdateTotalStageSum();
    onStageFirstClear.Call(line);
    if (stage % STAGE_FIRST_CLEAR_REWARD != 0) return;

    const std::int64_t gems = RewardSetting::stage().gemFirstClear();
    AddUserGem(gems);
    onStageFirstClearReward.Call(line, gems);
}

void UserManager::FailedStage() {
    state().s_currentStage.SetValue(std::max(1, curStageNo().Value() - STAGE_FAILED_BACK_COUNT));
}

std::shared_ptr<JumpResult> UserManager::JumpStage(int count) {
    const int from = curStageNo().Value();
    if (from >= topStage()) return nullptr;
    // The top stage is reached but not paid. From 10 with a top of 15, a count of 8 is cut to 5:
    // stages 10 to 14 pay and the player stands at 15. A negative count is raised to 0 and gives
    // an empty result, not null.
    const int to = from + Clamp(count, 0, topStage() - from);
    state().s_currentStage.SetValue(to);

    auto result = std::make_shared<JumpResult>();
    std::int64_t totalGold = 0;
    std::int64_t totalRPoint = 0;
    for (int stage = from; stage < to; ++stage) {
        const std::int64_t gold = RewardSetting::stage().goldStage().GetGrowValue(stage);
        const int rPoint = RewardSetting::stage().randomRPoint();
        result->AddStage(stage, gold, rPoint);
        totalGold += gold;
        totalRPoint += rPoint;
    }
    AddUserGold(totalGold);
    AddUserRPoint(totalRPoint);
    return result;
}

bool UserManager::ProcessOffline(const std::shared_ptr<const OfflineResult>& reward) {
    if (!reward) return false;

    // The stage named in the reward counts as done, so play resumes one further on.
    state().s_currentStage.SetValue(IntExtensions::SafeAdd(reward->m_iCurrentStage, 1));
    AddUserGold(reward->m_lRewardGold);
    reward->CallbackUnitRankAmount(&AddOfflineRewardUnit);
    return true;
}

void UserManager::AddOfflineRewardUnit(std::shared_ptr<HalvekCharNormal> soldier, int amount) {
    // Passes false for the capacity check, so a full room does not cost the player offline units.
    onOfflineUnitReward.BatchCall(AddUnit(soldier->Key, amount, false));
}

bool UserManager::ReqPlayerLevelReward(int level) {
    // Accepts just the level after the last one paid, so none is skipped or paid twice: after 4
    // only 5 will do.
    if (level != IntExtensions::SafeAdd(playerRewardLevel().Value(), 1)) return false;

    const auto row = HalvekLvReward::GetDataInfinity(level);
    if (row) AddMoney(row->reward(), "플레이어레벨업보상");
    // Advances even if the level has no row; listeners then receive null.
    state().s_iPlayerRewardLevel.SetValue(level);
    onPlayerLevelReward.Call(row);
    return true;
}

void UserManager::UpdateTotalStageSum() {
    int sum = 0;
    for (const auto& line : state().lines) sum = IntExtensions::SafeAdd(sum, line->topStage().Value());
    // An unchanged sum is not submitted again.
    if (sum == totalStageSum().Value()) return;

    totalStageSum().SetValue(sum);
    Leaderboards::SubmitScore(kTotalStageBoard, sum, [](bool succeeded, const std::string&) {
        if (succeeded) RefreshTotalStageRank();
    });
}

void UserManager::RefreshTotalStageRank() {
    if (!Cloud::IsSignedIn()) return;
    Leaderboards::LoadScores(kTotalStageBoard, [](const std::vector<LeaderboardScore>& scores) {
        totalStageRank().SetValue(RankOfUser(scores, Leaderboards::LocalUserID()));
    });
}

DateTime UserManager::dateReturnCooldown() {
    return state().s_dateReturnCooldown.value();
}

float UserManager::remainReturnCool() {
    return state().s_fReturnRemainCool;
}

bool UserManager::isAvailableReturnNow() {
    return playerLevel().Value() >= Constants::PlayerLevel::RETURN_OPEN && remainReturnCool() <= 0.0f;
}

ReturnInfo UserManager::GetReturnInfo() {
    return {curBestStageNo().Value(), topStage(), currentStageElement()};
}

bool UserManager::ReturnStage(const ReturnInfo& info) {
    if (remainReturnCool() > 0.0f) return false;

    const RewardSetting::Return& rewards = RewardSetting::returnStage();
    if (info.isDouble()) {
        const std::int64_t price = rewards.GetDoublePrice(info);
        // This and the cooldown test are the only refusals, and both come before any reward or
        // reset.
        if (!HasEnoughPrice(CURRENCY::GEM, price, true)) return false;
        ApplyPrice(CURRENCY::GEM, price, "귀환보상2배");
    }
    AddUserGold(rewards.GetGoldReward(info));
    for (const auto& line : state().lines) {
        // The line whose element matches the return info gets the main coins, the others get the
        // sub coins.
        line->AddCoin(line->element() == info.stageElement() ? rewards.GetMainCoin(info)
                                                             : rewards.GetSubCoin(info));
    }

    state().s_currentStage.SetValue(1);
    // Only the best since the last return starts over. The lines' top stages and the overall top
    // survive, so JumpStage can still use them.
    state().s_currentBestStage.SetValue(1);
    state().s_dateReturnCooldown.SetValue(TimeManager::Now().AddSeconds(RETURN_COOLTIME_SECONDS));
    // remainReturnCool reads the cached seconds, so without this call the old 0 would let another
    // return through at once.
    UpdateReturnCooltime();
    return true;
}

void UserManager::UpdateReturnCooltime() {
    const double seconds = (dateReturnCooldown() - TimeManager::Now()).TotalSeconds();
    // A date in the past gives negative seconds, which are raised to 0.
    state().s_fReturnRemainCool = static_cast<float>(std::max(0.0, seconds));
}

} // namespace halvek
