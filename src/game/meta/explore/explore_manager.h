#pragma once

#include "engine/scene/component.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/meta/explore/explore_result.h"

namespace halvek {

/// Exploration: a ticket, or now and then a video, finds new characters to recruit. The state is static; the
/// one object in the scene runs the two cool-downs.
class ExploreManager : public Component {
public:
    using Result = std::shared_ptr<ExploreResult>;
    using Figure = std::shared_ptr<IUnitInstance>;

    static constexpr int MAX_TICKET = 3;
    static constexpr int SLOT_COUNT = 2;
    static constexpr float TICKET_GEN_SECONDS = 10800.0f;
    static constexpr float AD_EXPLORE_COOL_SECONDS = 10800.0f;

    /// After every free and every paid request that found its slot; the unit is null unless it joined.
    static inline EventEx::Type<Result, Figure> onRecruitUnit, onRecruitUnitNow;
    static inline EventEx::Type<> onExploreOpened;

    static void CreateSavedValues();

    static bool isAvailable();
    static ObEncBool& isOpened();
    /// Opens the feature once the player's level allows it, with a first exploration for free.
    static void Initialize();

    static ObEncInt& exploreTicketCount();
    static ObEncBool& isReadyAdExplore();
    /// Seconds.
    static ObInt& ticketGenRemainTIme();
    static ObInt& adExploreCoolRemainTime();

    /// Empty until the profile is loaded.
    static std::vector<Result> exploreResults();
    static bool ReqExplore();
    static bool ReqAdExplore();
    /// Replaces the results, at no cost.
    static void ProcessExplore();

    static Figure ReqRecruit(int index);
    static Figure ReqRecruitNow(int index);

private:
    struct State;
    static ManagerState<State> state;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    static void OnLoadComplete();
    static void OnPlayerLevel(const ObEncInt&) { Initialize(); }
    static void UpdateTicket();
    static void UpdateAdExplore();
    static Result GetResult(int index);
};

} // namespace halvek
