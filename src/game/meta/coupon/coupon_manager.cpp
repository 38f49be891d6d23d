/*
 * Redeems a typed code against the local coupon table, grants the rewards of the matching row and
 * remembers both the code and the row's group. A refusal raises the failure event with its reason
 * and returns false.
 */
#include "game/meta/coupon/coupon_manager.h"

#include "game/data/profile/user_manager.h"
#include "services/saved_list.h"

namespace halvek {
namespace {

constexpr auto kCouponReason = "쿠폰보상";

} // namespace

struct CouponManager::State {
    SavedList<int> s_usedClientGroups{"CLOUD_USED_CLIENT_GROUP"};
    SavedList<std::string> s_usedClientCoupons{"CLOUD_USED_CLIENT_COUPON"};
};

constinit ManagerState<CouponManager::State> CouponManager::state{
    "coupons are used before SavedValues::Create"};

void CouponManager::CreateSavedValues() {
    state.Create();
}

const std::vector<int>& CouponManager::usedClientGroups() {
    return state().s_usedClientGroups.items();
}

const std::vector<std::string>& CouponManager::usedClientCoupons() {
    return state().s_usedClientCoupons.items();
}

bool CouponManager::ReqUseCoupon(const std::string& code) {
    // Compares the text exactly as typed. A fixed code retyped in another letter case passes here,
    // but its used group then stops it.
    if (state().s_usedClientCoupons.Contains(code)) return Refuse(ERROR::ALREADY_USED_COUPON);
    if (!RewardCoupon(HalvekInCoupon::GetValidCoupon(code, usedClientGroups()))) {
        // The first lookup skipped used groups. Searching again without that filter tells a code
        // whose group is spent from one that no row accepts.
        return Refuse(HalvekInCoupon::GetValidCoupon(code) ? ERROR::ALREADY_USED_GROUP
                                                           : ERROR::INVALID_COUPON);
    }
    state().s_usedClientCoupons.Append(code);
    return true;
}

bool CouponManager::RewardCoupon(const std::shared_ptr<HalvekInCoupon>& row) {
    if (!row) return false;
    for (const CurrencyAmount money : row->moneyRewards()) UserManager::AddMoney(money, kCouponReason);
    for (const UnitAmount soldiers : row->unitRewards()) UserManager::AddUnit(soldiers, false);
    // The group is marked before the event, so listeners already find it used.
    state().s_usedClientGroups.Append(row->groupID());
    onCouponRewarded.Call(row);
    return true;
}

bool CouponManager::Refuse(ERROR reason) {
    onCouponFailed.Call(reason);
    return false;
}

} // namespace halvek
