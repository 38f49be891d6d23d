#pragma once

#include "engine/scene/component.h"
#include "engine/time/date_time.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/data/types/option.h"

namespace halvek {

/// The tickets with which the player skips stages that were cleared before. The state is static; the one
/// object in the scene regenerates the tickets.
class JumpManager : public Component {
public:
    static inline EventEx::Type<> onJumpFailedTopStage, onJumpFailedNoTicket;

    static void CreateSavedValues();

    /// The ticket is spent only when the play scene takes the jump.
    static bool ReqJump();

    static ObEncInt& jumpTicket();
    static ObEncInt& jumpTicketMax();
    static ObEncFloat& jumpCooltime();
    /// Seconds; 0 while the stock is full, and the largest float before the first battle.
    static float jumpTicketGenRemainTime();
    /// When the running cool-down began.
    static DateTime lastJumpTime();
    static ObEncBool& isOpened();

private:
    struct State;
    static ManagerState<State> state;

    void OnCreate() override;
    void Update() override;
    void OnDestroy() override;

    void OnStartGame();
    void OnPlayerLevel(const ObEncInt& level);
    void OnOption(OPTION option, float total);
    void OnLabLevelUp(int labId, int level);
    void ApplyOptions();
    void ApplyJumpOpened() const;
    static void UpdateJumpTicket();

    bool m_bInitialized = false;
    int m_iPlayerLevel = 0;
};

} // namespace halvek
