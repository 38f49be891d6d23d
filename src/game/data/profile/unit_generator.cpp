/*
 * Runs summoning from one shared state: saved points, daily counts and timers, plus values worked
 * out from them. Update refreshes the daily counts, picks the summon step and then gives back
 * points for the time that has passed. FixedUpdate uses up the speed-up and auto play time, then
 * summons and merges when their timers are due. Manual and automatic summons both go through
 * ReqGenUnit. Points wait for the profile to be loaded, and the fixed steps also wait for
 * OnLoadComplete, which sets the cooltimes they rely on.
 */
#include "game/data/profile/unit_generator.h"

#include <algorithm>

#include "engine/time/time.h"
#include "framework/sound/sound_manager.h"
#include "framework/time/time_manager.h"
#include "game/data/data_hooks.h"
#include "game/data/profile/user_manager.h"
#include "game/data/types/game_constants.h"

namespace halvek {

namespace {

constexpr float kDefaultGenInterval = 6.5f;
constexpr int kAdRefillsPerDay = 3;
constexpr double kAutoRetryDelay = 0.5;
constexpr double kAutoChestDelay = 0.5;

CloudDailyObEncInt MakeDailyCount(const char* key, int defaultValue) {
    return {key, ConflictRule::Latest, 0, defaultValue, &TimeManager::GetLocalTime, 0.0f};
}

/// Takes one fixed step off a stored time, and returns what is left.
float UseUpStep(CloudObEncFloat& seconds) {
    // The stored time stops at zero: with 0.01 s left, a step of 0.02 s leaves 0 and not a
    // negative rest.
    seconds.SetValue(std::max(seconds.value() - Time::fixedDeltaTime(), 0.0f));
    return seconds.value();
}

bool PayGems(int price, const char* logName) {
    // When the gems do not suffice nothing is spent, and the callers return before they add any
    // time.
    if (!UserManager::HasEnoughPrice(CURRENCY::GEM, price, true)) return false;
    UserManager::ApplyPrice(CURRENCY::GEM, price, logName);
    return true;
}

/// Merges the lowest pair outside the team. Soldiers that would make a hero are left to the player.
UserManager::Figure MergeLowestPair() {
    // Ranks are tried from the lowest up, and RANK_MERGE_HERO itself is left out. A rank with no
    // copy outside the team, or whose copy has no merge target, is passed over for the next one.
    for (int rank = HalvekCharNormal::UNIT_FIRST_RANK(); rank < HalvekCharNormal::RANK_MERGE_HERO; ++rank) {
        const auto unit = UserManager::GetUnitRank(rank);
        if (!unit) continue;
        const auto copy = std::ranges::find_if_not(unit->instances(), &UserManager::IsTeamMember);
        if (copy == unit->instances().end()) continue;

        const auto targets = UserManager::GetMergeTargets(*copy);
        if (!targets.empty()) return UserManager::MergeUnit(*copy, targets.front());
    }
    return nullptr;
}

} // namespace

struct UnitGenerator::State {
    // Saved, and pulled in this order.
    CloudDailyObEncInt s_iDayNormalSummonCount = MakeDailyCount("CLOUD_DAY_NORMAL_SUMMON_COUNT", 0);
    CloudDailyObEncInt s_iDaySlowSummonCount = MakeDailyCount("CLOUD_DAY_SLOW_SUMMON_COUNT", 0);
    CloudDailyObEncInt s_iDayNormalSummonRefillPoint =
        MakeDailyCount("CLOUD_DAY_NORMAL_SUMMON_REFILL_POINT", kAdRefillsPerDay);
    CloudValueDateTime s_dateLastGen{"CLOUD_DATE_LAST_UNIT_GEN", ConflictRule::Latest, {}, {}};
    CloudObEncInt s_iGenPoint{"CLOUD_GEN_POINT", ConflictRule::Latest, 0, 0};
    CloudDailyObEncInt s_iAutoPlayDayCount = MakeDailyCount("CLOUD_AUTO_PLAY_DAY_COUNT", kAdRefillsPerDay);
    CloudObEncFloat s_fAutoPlayRemainTime{"CLOUD_AUTO_PLAY_REMAIN_TIME", ConflictRule::Latest, 0.0f, 0.0f};
    CloudObEncFloat s_fSpeedUpRemainTime{"CLOUD_SPEED_UP_REMAIN_TIME", ConflictRule::Latest, 0.0f, 0.0f};

    // Worked out while the game runs.
    SUMMON_STEP s_eSummonStep = SUMMON_STEP::NORMAL;
    /// Before the step and the speed-up are applied.
    ObEncFloat s_fUnitGenInterval{kDefaultGenInterval};
    ObEncFloat unitGenInterval{kDefaultGenInterval};
    ObEncInt s_iGenPointMax{DEFAULT_MAX_GEN_POINT};
    // Holds kNever until the first UpdateUnitGen after the load works out the real wait.
    float s_fUnitGenRemainTime = kNever;
    bool s_bInitialized = false;
    ObEncBool s_bIsAutoPlayOpened;
    ObEncBool s_bIsAutoPlay;
    ObEncBool s_bIsSpeedUp;
    ObInt s_iAutoPlayRemainSec;
    ObInt s_iSpeedUpRemainSec;
};

constinit ManagerState<UnitGenerator::State> UnitGenerator::state{
    "summoning is used before SavedValues::Create"};

void UnitGenerator::CreateSavedValues() {
    state.Create();
}

bool UnitGenerator::isInitialized() {
    return state().s_bInitialized;
}

ObEncInt& UnitGenerator::genPoint() {
    return state().s_iGenPoint.observer();
}

ObEncInt& UnitGenerator::genPointMax() {
    return state().s_iGenPointMax;
}

ObEncFloat& UnitGenerator::unitGenInterval() {
    return state().unitGenInterval;
}

float UnitGenerator::unitGenRemainTime() {
    return state().s_fUnitGenRemainTime;
}

UnitGenerator::SUMMON_STEP UnitGenerator::currentSummonStep() {
    return state().s_eSummonStep;
}

int UnitGenerator::currentSummonCount() {
    switch (currentSummonStep()) {
        case SUMMON_STEP::NORMAL: return summonCountNormal().Value();
        case SUMMON_STEP::SLOW: return summonCountSlow().Value();
        default: return 0;
    }
}

int UnitGenerator::currentSummonMaxCount() {
    switch (currentSummonStep()) {
        case SUMMON_STEP::NORMAL: return summonMaxCountNormal();
        case SUMMON_STEP::SLOW: return SUMMON_MAX_COUNT_SLOW;
        default: return 0;
    }
}

ObEncInt& UnitGenerator::summonCountNormal() {
    return state().s_iDayNormalSummonCount.observer();
}

ObEncInt& UnitGenerator::summonCountSlow() {
    return state().s_iDaySlowSummonCount.observer();
}

int UnitGenerator::summonMaxCountNormal() {
    // The normal limit moves with the season ticket, so a day's count of 3000 is within the limit
    // with a ticket and past it without one.
    return UserManager::isInSeasonTicket().Value() ? SUMMON_MAX_COUNT_SEASONTICKET_NORMAL
                                                   : SUMMON_MAX_COUNT_NORMAL;
}

float UnitGenerator::summonIntervalStepMultiplier() {
    // Indexed by the order of SUMMON_STEP, so the two must change together. A 6.5 s interval
    // becomes 13 s in SLOW and 32.5 s in FINAL.
    constexpr std::array kMultiplierOfStep = {1.0f, 2.0f, 5.0f};
    return kMultiplierOfStep[static_cast<int>(currentSummonStep())];
}

CloudDailyObEncInt& UnitGenerator::summonDayNormalRefillPoint() {
    return state().s_iDayNormalSummonRefillPoint;
}

CloudDailyObEncInt& UnitGenerator::autoPlayDayRemainCount() {
    return state().s_iAutoPlayDayCount;
}

bool UnitGenerator::isAutoPlayAvailable() {
    return UserManager::playerLevel().Value() >= Constants::PlayerLevel::AUTO_PLAY;
}

ObEncBool& UnitGenerator::isAutoPlayOpened() {
    return state().s_bIsAutoPlayOpened;
}

ObEncBool& UnitGenerator::isAutoPlay() {
    return state().s_bIsAutoPlay;
}

ObEncBool& UnitGenerator::isSpeedUp() {
    return state().s_bIsSpeedUp;
}

ObInt& UnitGenerator::autoPlayRemainTime() {
    return state().s_iAutoPlayRemainSec;
}

ObInt& UnitGenerator::speedUpRemainTime() {
    return state().s_iSpeedUpRemainSec;
}

bool UnitGenerator::isSpeedUpRefillAvailable() {
    return state().s_fSpeedUpRemainTime.value() < SPEED_UP_MAX_DURATION;
}

UnitGenerator::Figure UnitGenerator::ReqGenUnit(Vector2 position) {
    // The room is checked before the points, so a refusal raises one event, and a full room costs
    // no point.
    if (UserManager::isFullRoom()) {
        onFullRoom.Call();
        return nullptr;
    }
    const int points = genPoint().Value();
    if (points <= 0) {
        onSummonNotReady.Call();
        return nullptr;
    }

    state().s_iGenPoint.SetValue(points - 1);
    // The wait for a point starts when the stock leaves its maximum, since Regenerate does not
    // touch the date while the stock is full. Without this, an hour spent at 10 of 10 would count
    // as elapsed time and hand the spent point back at once. From 12 of 10 the date stays as it is
    // until the summon that takes 10 to 9.
    if (points == genPointMax().Value()) state().s_dateLastGen.SetValue(TimeManager::Now());

    const auto recruit = HalvekCharNormal::GetFirstData();
    Figure instance = recruit ? UserManager::AddUnit(recruit->Key, position, true) : nullptr;
    if (!instance) return nullptr;

    // The last step has no limit and so no count. The step itself does not change here but in the
    // next UpdateSummonStep.
    if (currentSummonStep() != SUMMON_STEP::FINAL) {
        const bool isNormal = currentSummonStep() == SUMMON_STEP::NORMAL;
        CloudDailyObEncInt& count =
            isNormal ? state().s_iDayNormalSummonCount : state().s_iDaySlowSummonCount;
        count.SetValue(count.value() + 1);
    }
    SoundManager::ReqPlayEffect(std::string("UnitSummon"));
    onSummonUnit.Call(instance);
    return instance;
}

void UnitGenerator::AddGenPoint(int amount) {
    // Regenerate returns 0 and adds nothing while the stock is at or above its maximum, so extra
    // points are kept until they are spent.
    state().s_iGenPoint.SetValue(IntExtensions::SafeAdd(genPoint().Value(), amount));
}

void UnitGenerator::FirstStart() {
    state().s_iGenPoint.SetValue(DEFAULT_MAX_GEN_POINT);
}

void UnitGenerator::RefillSummonCount() {
    // The count can lie above the limit once a season ticket has ended. From 9000 with a limit of
    // 2500, it is first cut to 2500 and then lowered to 1500, which brings back the normal step;
    // 8000 would not.
    const int count = std::min(summonMaxCountNormal(), summonCountNormal().Value());
    state().s_iDayNormalSummonCount.SetValue(count - SUMMON_COUNT_AD_REFILL);
    summonDayNormalRefillPoint().SetValue(summonDayNormalRefillPoint().value() - 1);
}

void UnitGenerator::AddAutoPlayTime(bool useGem) {
    // Payment comes first, so a refused purchase adds no time. An ad takes one from the day's
    // count instead.
    if (useGem && !PayGems(AUTO_PLAY_PRICE, "자동플레이충전")) return;
    if (!useGem) autoPlayDayRemainCount().SetValue(autoPlayDayRemainCount().value() - 1);

    CloudObEncFloat& seconds = state().s_fAutoPlayRemainTime;
    seconds.SetValue(seconds.value() + (useGem ? AUTO_PLAY_REFILL_TIME_GEM : AUTO_PLAY_REFILL_TIME_AD));
}

void UnitGenerator::AddSpeedUpTime(bool useGem) {
    if (useGem && !PayGems(SPEED_UP_PRICE, "소환2배속충전")) return;

    CloudObEncFloat& seconds = state().s_fSpeedUpRemainTime;
    seconds.SetValue(seconds.value() + (useGem ? SPEED_UP_REFILL_TIME_GEM : SPEED_UP_REFILL_TIME_AD));
}

float UnitGenerator::autoSummonCooltime() const {
    // Auto play overrides the researched cooltime without erasing it, so that value applies again
    // when auto play ends.
    return isAutoPlay().Value() ? AUTO_PLAY_SUMMON_COOLTIME : m_fAutoSummonCooltime;
}

float UnitGenerator::autoMergeCooltime() const {
    return isAutoPlay().Value() ? AUTO_PLAY_MERGE_COOLTIME : m_fAutoMergeCooltime;
}

void UnitGenerator::InitAutoSummon() {
    // OnOption has to run first, because it sets the cooltime that the next line adds to the
    // current time.
    OnOption(OPTION::UNIT_AUTO_SUMMON_INTERVAL, OptionList::GetOption(OPTION::UNIT_AUTO_SUMMON_INTERVAL));
    m_fAutoSummonNextTime = Time::time() + autoSummonCooltime();
}

void UnitGenerator::InitAutoMerge() {
    OnOption(OPTION::UNIT_AUTO_MERGE_INTERVAL, OptionList::GetOption(OPTION::UNIT_AUTO_MERGE_INTERVAL));
    m_fAutoMergeNextTime = Time::time() + autoMergeCooltime();
}

void UnitGenerator::OnStart() {
    OptionList::onOption.Add({this, &UnitGenerator::OnOption});
    UserManager::playerLevel().AddObserver({this, &UnitGenerator::OnPlayerLevel});
    UserManager::onLoadComplete.Add({this, &UnitGenerator::ApplyOptions});
    DataHooks::onStartGame.Add({this, &UnitGenerator::OnLoadComplete});
    // The game may have started before this component did, and then the event will not come for
    // that start.
    if (DataHooks::isGameStarted()) OnLoadComplete();
}

void UnitGenerator::FixedUpdate() {
    if (!isInitialized()) return;
    // The order matters: UpdateAutoPlay may switch auto play and restart both timers, and the two
    // updates after it must see that in the same step.
    UpdateSpeedUp();
    UpdateAutoPlay();
    UpdateAutoSummon();
    UpdateAutoMerge();
}

void UnitGenerator::OnDestroy() {
    OptionList::onOption.Delete({this, &UnitGenerator::OnOption});
    UserManager::playerLevel().DelObserver({this, &UnitGenerator::OnPlayerLevel});
    UserManager::onLoadComplete.Delete({this, &UnitGenerator::ApplyOptions});
    DataHooks::onStartGame.Delete({this, &UnitGenerator::OnLoadComplete});
}

void UnitGenerator::OnLoadComplete() {
    ApplyOptions();
    InitAutoSummon();
    InitAutoMerge();
    // Called directly so that a level reached before now opens auto play without waiting for the
    // next level.
    OnPlayerLevel(UserManager::playerLevel());
    // Set last, as it lets FixedUpdate run, which needs the cooltimes and timers from above.
    state().s_bInitialized = true;
}

void UnitGenerator::ApplyOptions() {
    using enum OPTION;
    for (const OPTION option :
         {UNIT_SUMMON_COOLTIME, UNIT_SUMMON_AMOUNT, UNIT_AUTO_SUMMON_INTERVAL, UNIT_AUTO_MERGE_INTERVAL}) {
        OnOption(option, OptionList::GetOption(option));
    }
}

void UnitGenerator::OnOption(OPTION option, float total) {
    const auto row = OptionList::GetData(option);
    // Automatic summoning and merging open by the research level and not by the total, which may
    // be 0 at an opened level.
    const auto isResearched = [&] {
        return row && UserManager::GetLabOptionLevel(option) >= row->labLevel();
    };

    switch (option) {
        case OPTION::UNIT_SUMMON_COOLTIME:
            // This keeps the plain interval, and ResetInterval derives the effective one from it.
            // A base of 6.5 with a total of -1 gives 5.5 s, or 11 s in the SLOW step.
            state().s_fUnitGenInterval.SetValue(OptionList::GetBaseValue(option, kDefaultGenInterval) +
                                                total);
            ResetInterval();
            break;
        case OPTION::UNIT_SUMMON_AMOUNT:
            genPointMax().SetValue(ToInt(OptionList::GetBaseValue(option, DEFAULT_MAX_GEN_POINT) + total));
            break;
        case OPTION::UNIT_AUTO_SUMMON_INTERVAL:
            m_fAutoSummonCooltime = row ? row->baseValue() + total : kNever;
            // The new cooltime is stored either way, but the timer restarts just when the feature
            // opens or closes. A further level therefore leaves the running wait alone.
            if (m_bAutoSummonOpened == isResearched()) break;
            m_bAutoSummonOpened = !m_bAutoSummonOpened;
            m_fAutoSummonNextTime = Time::time() + autoSummonCooltime();
            break;
        case OPTION::UNIT_AUTO_MERGE_INTERVAL:
            m_fAutoMergeCooltime = row ? row->baseValue() + total : kNever;
            // As for summoning, the flag flips when it differs from the research, so a restored
            // profile with a lower level closes it again.
            if (m_bAutoMergeOpened == isResearched()) break;
            m_bAutoMergeOpened = !m_bAutoMergeOpened;
            m_fAutoMergeNextTime = Time::time() + autoMergeCooltime();
            break;
        default: break;
    }
}

void UnitGenerator::OnPlayerLevel(const ObEncInt&) {
    if (isAutoPlayAvailable()) isAutoPlayOpened().SetValue(true);
}

void UnitGenerator::RestartAutoTimers() {
    m_fAutoSummonNextTime = Time::time() + autoSummonCooltime();
    m_fAutoMergeNextTime = Time::time() + autoMergeCooltime();
}

void UnitGenerator::ResetInterval() {
    const float speedUp = isSpeedUp().Value() ? SPEED_UP_MULTIPLIER : 1.0f;
    // The factors multiply: 6.5 s in the SLOW step with the speed-up is 6.5 * 2 * 0.5 = 6.5 s.
    // Call this after a change to any of the three, since nothing recomputes it by itself.
    unitGenInterval().SetValue(state().s_fUnitGenInterval.Value() * summonIntervalStepMultiplier() * speedUp);
}

void UnitGenerator::UpdateUnitGen() {
    // Before the load these would be written over the stored points and counts.
    if (!UserManager::isLoadCompleted()) return;

    // The daily values are brought up to date first, then the step that depends on them, and last
    // the points, whose interval depends on the step.
    state().s_iDayNormalSummonRefillPoint.Update();
    state().s_iDayNormalSummonCount.Update();
    state().s_iDaySlowSummonCount.Update();
    UpdateSummonStep();
    state().s_fUnitGenRemainTime = Regenerate();
}

void UnitGenerator::UpdateSummonStep() {
    // With 2500 normal summons and no ticket the step is SLOW, and with 4500 slow ones as well it
    // is FINAL. A ticket raises the first limit and can bring NORMAL back within the day.
    SUMMON_STEP step = SUMMON_STEP::FINAL;
    if (summonCountNormal().Value() < summonMaxCountNormal()) {
        step = SUMMON_STEP::NORMAL;
    } else if (summonCountSlow().Value() < SUMMON_MAX_COUNT_SLOW) {
        step = SUMMON_STEP::SLOW;
    }
    // The new step is stored before the comparison returns, because ResetInterval reads it through
    // the multiplier. Listeners then find the new interval in place.
    if (std::exchange(state().s_eSummonStep, step) == step) return;
    ResetInterval();
    onSummonStep.Call(step);
}

float UnitGenerator::Regenerate() {
    const int points = genPoint().Value();
    if (points >= genPointMax().Value()) return 0.0f;

    const DateTime now = TimeManager::Now();
    const float interval = unitGenInterval().Value();
    // Time is measured from a saved date, so points also come back for the time the game was
    // closed.
    float elapsed = static_cast<float>((now - state().s_dateLastGen.value()).TotalSeconds());
    // At 7 of 10 points with a 6.5 s interval, 100 s give floor(15.4) = 15, which is cut to the 3
    // that are missing.
    const int due =
        std::min(FloorToInt(elapsed / interval), IntExtensions::SafeAdd(genPointMax().Value(), -points));
    if (due > 0) {
        state().s_iGenPoint.SetValue(points + due);
        elapsed -= interval * static_cast<float>(due);
    }
    // Below zero the start lies in the future, as after the clock was set back.
    if (due != 0) state().s_dateLastGen.SetValue(now);
    return Clamp(interval - elapsed, 0.0f, interval);
}

void UnitGenerator::UpdateSpeedUp() {
    CloudObEncFloat& seconds = state().s_fSpeedUpRemainTime;
    // Read before the step is taken, so the step that empties the time still counts as sped up and
    // the next one switches it off.
    const bool hasTime = seconds.value() > 0.0f;
    if (hasTime) speedUpRemainTime().SetValue(CeilToInt(UseUpStep(seconds)));
    if (hasTime == isSpeedUp().Value()) return;
    isSpeedUp().SetValue(hasTime);
    // Must follow the new flag, which ResetInterval reads.
    ResetInterval();
}

void UnitGenerator::UpdateAutoPlay() {
    autoPlayDayRemainCount().Update();

    CloudObEncFloat& seconds = state().s_fAutoPlayRemainTime;
    const bool isFree = UserManager::isInSeasonTicket().Value();
    const bool hasTime = isFree || seconds.value() > 0.0f;
    float shown = 0.0f;
    // A season ticket leaves the stored time unspent and shows both together: 600 s stored and
    // 3600 s of ticket read 4200. The stored part counts for at most AUTO_PLAY_MAX_DURATION.
    if (isFree) {
        shown = std::min(seconds.value(), AUTO_PLAY_MAX_DURATION) +
                static_cast<float>(UserManager::seasonTicketRemainTime().Value());
    } else if (hasTime) {
        shown = UseUpStep(seconds);
    }
    // Rounded up, so a rest of 0.3 s still shows as 1 and 0 appears when the time is used up.
    autoPlayRemainTime().SetValue(CeilToInt(shown));

    if (hasTime != isAutoPlay().Value()) {
        isAutoPlay().SetValue(hasTime);
        // Both ways the cooltimes change, and the old due times were worked out from the previous
        // ones. Without a restart, auto play could wait out a long researched interval first.
        RestartAutoTimers();
        m_fAutoTouchChestTime = 0.0;
    }
    if (hasTime) UpdateAutoChest();
}

void UnitGenerator::UpdateAutoChest() {
    // Works in two stages: a ready chest sets a time half a second ahead, and a later step opens
    // it and clears the time for the next chest.
    if (m_fAutoTouchChestTime <= 0.0) {
        if (DataHooks::isChestReady()) m_fAutoTouchChestTime = Time::time() + kAutoChestDelay;
    } else if (m_fAutoTouchChestTime < Time::time()) {
        DataHooks::openChest();
        m_fAutoTouchChestTime = 0.0;
    }
}

void UnitGenerator::UpdateAutoSummon() {
    if (!(m_bAutoSummonOpened || isAutoPlay().Value()) || Time::time() < m_fAutoSummonNextTime) return;
    // ReqGenUnit checks the same, but would raise a refusal event in each fixed step. The due time
    // stays in the past, so the summon follows as soon as a point or room is there.
    if (genPoint().Value() <= 0 || UserManager::isFullRoom()) return;

    if (const Figure instance = ReqGenUnit(DataHooks::randomUnitGenPosition())) {
        // Added to the due time and not to now, so a late step does not slow the pace: due at
        // 10.00 and run at 10.01, the next is due at 10.50 with a cooltime of 0.5.
        m_fAutoSummonNextTime += autoSummonCooltime();
        onAutoSummoned.Call(instance);
    } else {
        m_fAutoSummonNextTime = Time::time() + kAutoRetryDelay;
    }
}

void UnitGenerator::UpdateAutoMerge() {
    if (!(m_bAutoMergeOpened || isAutoPlay().Value()) || Time::time() < m_fAutoMergeNextTime) return;

    if (const Figure result = MergeLowestPair()) {
        m_fAutoMergeNextTime += autoMergeCooltime();
        onAutoMerged.Call(result);
    } else {
        // With no pair to merge, the search rests for half a second instead of going through the
        // ranks in each fixed step.
        m_fAutoMergeNextTime = Time::time() + kAutoRetryDelay;
    }
}

} // namespace halvek
