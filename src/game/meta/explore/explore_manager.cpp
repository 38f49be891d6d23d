#include "game/meta/explore/explore_manager.h"

#include "foundation/util/number_extensions.h"
#include "framework/cloud/cloud_data.h"
#include "framework/cloud/cloud_observable_value.h"
#include "framework/cloud/cloud_value_date_time.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager.h"
#include "game/data/types/game_constants.h"

namespace halvek {
namespace {

float SecondsSince(const CloudValueDateTime& stamp) {
    return static_cast<float>((TimeManager::Now() - stamp.value()).TotalSeconds());
}

} // namespace

struct ExploreManager::State {
    using Results = std::vector<Result>;

    State() { s_exploreData.Assign(std::make_shared<Results>()); }

    void SetTicketRemainTime(float seconds) {
        s_fTicketGenRemainTime = Clamp(seconds, 0.0f, TICKET_GEN_SECONDS);
        s_iTicketGenRemainTime.SetValue(FloatExtensions::RemainSecondsToInt(s_fTicketGenRemainTime));
    }

    void SetAdRemainTime(float seconds) {
        s_fAdExploreRemainTime = Clamp(seconds, 0.0f, AD_EXPLORE_COOL_SECONDS);
        s_iAdExploreRemainTime.SetValue(FloatExtensions::RemainSecondsToInt(s_fAdExploreRemainTime));
    }

    CloudObEncInt s_iExploreTicket{"CLOUD_EXPLORE_TICKET", ConflictRule::Latest, 0, 0};
    CloudValueDateTime s_dateTicketGenStart{"CLOUD_EXPLORE_TICKET_GEN_START", ConflictRule::Highest, {}, {}};
    /// Saved at every change, together with the ticket that paid for it.
    CloudData<Results> s_exploreData{"CLOUD_EXPLORE_DATA", ConflictRule::Latest, std::make_shared<Results>(),
                                     std::make_shared<Results>()};
    CloudValueDateTime s_dateLastAdExplore{"CLOUD_LAST_AD_EXPLORE", ConflictRule::Highest, {}, {}};

    ObEncBool s_bOpened;
    ObEncBool s_bReadyAdExplore;
    float s_fTicketGenRemainTime = std::numeric_limits<float>::max();
    float s_fAdExploreRemainTime = std::numeric_limits<float>::max();
    ObInt s_iTicketGenRemainTime;
    ObInt s_iAdExploreRemainTime;
};

constinit ManagerState<ExploreManager::State> ExploreManager::state{
    "exploration is used before SavedValues::Create"};

void ExploreManager::CreateSavedValues() {
    state.Create();
}

ObEncBool& ExploreManager::isOpened() {
    return state().s_bOpened;
}

ObEncInt& ExploreManager::exploreTicketCount() {
    return state().s_iExploreTicket.observer();
}

ObEncBool& ExploreManager::isReadyAdExplore() {
    return state().s_bReadyAdExplore;
}

ObInt& ExploreManager::ticketGenRemainTIme() {
    return state().s_iTicketGenRemainTime;
}

ObInt& ExploreManager::adExploreCoolRemainTime() {
    return state().s_iAdExploreRemainTime;
}

std::vector<ExploreManager::Result> ExploreManager::exploreResults() {
    std::vector<Result> results = *state().s_exploreData.value();
    std::erase(results, nullptr);
    return results;
}

bool ExploreManager::isAvailable() {
    return UserManager::playerLevel().Value() >= Constants::PlayerLevel::EXPLORE_OPEN;
}

void ExploreManager::Initialize() {
    // The level is pulled before the results, which must not be drawn again in between.
    if (isOpened().Value() || !isAvailable() || !UserManager::isLoadCompleted()) return;
    if (exploreResults().size() < SLOT_COUNT) {
        ProcessExplore();
        onExploreOpened.Call();
    }
    isOpened().SetValue(true);
}

void ExploreManager::ProcessExplore() {
    const auto results = state().s_exploreData.value();
    results->clear();
    for (int index = 0; index < SLOT_COUNT; ++index) {
        const Result result = ExploreResult::CreateExploreResult(index);
        if (!result) continue;
        results->push_back(result);
        ExploreResult::onChanged.Call(result);
    }
    state().s_exploreData.SaveLocal();
}

bool ExploreManager::ReqExplore() {
    const int tickets = exploreTicketCount().Value();
    if (tickets <= 0) return false;

    state().s_iExploreTicket.SetValue(tickets - 1);
    if (tickets == MAX_TICKET) state().s_dateTicketGenStart.SetValue(TimeManager::Now());
    ProcessExplore();
    return true;
}

bool ExploreManager::ReqAdExplore() {
    if (!isReadyAdExplore().Value()) return false;

    isReadyAdExplore().SetValue(false);
    state().s_dateLastAdExplore.SetValue(TimeManager::Now());
    ProcessExplore();
    return true;
}

ExploreManager::Result ExploreManager::GetResult(int index) {
    const std::vector<Result> results = exploreResults();
    return index >= 0 && index < std::ssize(results) ? results[index] : nullptr;
}

ExploreManager::Figure ExploreManager::ReqRecruit(int index) {
    const Result result = GetResult(index);
    if (!result) return nullptr;

    Figure unit = result->TryRecruitFree();
    state().s_exploreData.SaveLocal();
    onRecruitUnit.Call(result, unit);
    return unit;
}

ExploreManager::Figure ExploreManager::ReqRecruitNow(int index) {
    const Result result = GetResult(index);
    if (!result) return nullptr;

    Figure unit = result->TryRecruitPrice();
    if (unit) state().s_exploreData.SaveLocal();
    onRecruitUnitNow.Call(result, unit);
    return unit;
}

void ExploreManager::OnCreate() {
    UserManager::playerLevel().AddObserver(&OnPlayerLevel);
    UserManager::onLoadComplete.Add(&OnLoadComplete);
    if (UserManager::isLoadCompleted()) OnLoadComplete();
}

void ExploreManager::OnDestroy() {
    UserManager::playerLevel().DelObserver(&OnPlayerLevel);
    UserManager::onLoadComplete.Delete(&OnLoadComplete);
}

void ExploreManager::OnLoadComplete() {
    // A restore brings another level, other results and another cool-down.
    isOpened().SetValue(false);
    isReadyAdExplore().SetValue(false);
    Initialize();
}

void ExploreManager::Update() {
    if (!isOpened().Value()) return;
    UpdateTicket();
    UpdateAdExplore();
}

void ExploreManager::UpdateTicket() {
    const int tickets = exploreTicketCount().Value();
    if (tickets >= MAX_TICKET) return state().SetTicketRemainTime(0.0f);

    float elapsed = SecondsSince(state().s_dateTicketGenStart);
    const float periods = std::floor(elapsed / TICKET_GEN_SECONDS);
    if (periods > 0.0f && !TimeManager::isExpiredServerTime()) {
        state().s_iExploreTicket.SetValue(std::min(tickets + ToInt(periods), MAX_TICKET));
        state().s_dateTicketGenStart.SetValue(TimeManager::Now());
        elapsed -= periods * TICKET_GEN_SECONDS;
    }
    state().SetTicketRemainTime(TICKET_GEN_SECONDS - elapsed);
}

void ExploreManager::UpdateAdExplore() {
    if (isReadyAdExplore().Value()) return state().SetAdRemainTime(0.0f);

    const float elapsed = SecondsSince(state().s_dateLastAdExplore);
    if (elapsed < 0.0f) {
        state().s_dateLastAdExplore.SetValue(TimeManager::Now().AddSeconds(-AD_EXPLORE_COOL_SECONDS));
    }
    if (elapsed < 0.0f || elapsed > AD_EXPLORE_COOL_SECONDS) isReadyAdExplore().SetValue(true);
    state().SetAdRemainTime(AD_EXPLORE_COOL_SECONDS - elapsed);
}

} // namespace halvek
