#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/manager_state.h"
#include "foundation/values/observable_type.h"
#include "game/data/types/currency.h"

namespace halvek {

class IntervalProcessor;

/// The chest that turns up a fixed time after it was last opened, with one random reward. Only the time of
/// the opening is saved. The state is static; the one object in the scene watches the clock.
class TouchChest : public Component {
public:
    static inline EventEx::Type<> onReady;
    static inline EventEx::Type<CurrencyAmount> onOpened;

    static void CreateSavedValues();

    static ObEncBool& isReadyChest();
    /// False, and no change, unless the chest is ready.
    static bool ReqOpenChest();
    static void UpdateChestGen();

private:
    struct State;
    static ManagerState<State> state;

    void OnStart() override;
    void OnDestroy() override;
    void OnStartGame();

    Ref<IntervalProcessor> m_updater;
};

} // namespace halvek
