#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/manager_state.h"
#include "game/meta/coupon/halvek_in_coupon.h"

namespace halvek {

/// Redeems the codes of the game's own coupon table, without any server. A player can use each group once.
class CouponManager : public Component {
public:
    enum class ERROR { INVALID_COUPON = 0, ALREADY_USED_COUPON = 1, ALREADY_USED_GROUP = 2 };

    static inline EventEx::Type<std::shared_ptr<HalvekInCoupon>> onCouponRewarded;
    static inline EventEx::Type<ERROR> onCouponFailed;

    static void CreateSavedValues();

    static const std::vector<int>& usedClientGroups();
    /// As they were typed.
    static const std::vector<std::string>& usedClientCoupons();

    /// One of the two events tells the outcome, before this returns.
    static bool ReqUseCoupon(const std::string& code);
    /// Grants a row and uses up its group.
    static bool RewardCoupon(const std::shared_ptr<HalvekInCoupon>& row);

private:
    struct State;
    static ManagerState<State> state;

    static bool Refuse(ERROR reason);
};

} // namespace halvek
