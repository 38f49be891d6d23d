#include "game/meta/coupon/coupon_manager.h"

#include "game/data/profile/user_manager.h"
#include "services/saved_list.h"

namespace halvek {
namespace {

constexpr auto kCouponReason = "쿠폰보상";

} // namespace

std::unique_ptr<SavedList<int>> CouponManager::s_usedClientGroups;
std::unique_ptr<SavedList<std::string>> CouponManager::s_usedClientCoupons;

void CouponManager::CreateSavedValues() {
    s_usedClientGroups.reset();
    s_usedClientCoupons.reset();
    s_usedClientGroups = std::make_unique<SavedList<int>>("CLOUD_USED_CLIENT_GROUP");
    s_usedClientCoupons = std::make_unique<SavedList<std::string>>("CLOUD_USED_CLIENT_COUPON");
}

const std::vector<int>& CouponManager::usedClientGroups() {
    return s_usedClientGroups->items();
}

const std::vector<std::string>& CouponManager::usedClientCoupons() {
    return s_usedClientCoupons->items();
}

bool CouponManager::ReqUseCoupon(const std::string& code) {
    if (s_usedClientCoupons->Contains(code)) return Refuse(ERROR::ALREADY_USED_COUPON);
    if (!RewardCoupon(HalvekInCoupon::GetValidCoupon(code, usedClientGroups()))) {
        return Refuse(HalvekInCoupon::GetValidCoupon(code) ? ERROR::ALREADY_USED_GROUP
                                                           : ERROR::INVALID_COUPON);
    }
    s_usedClientCoupons->Append(code);
    return true;
}

bool CouponManager::RewardCoupon(const std::shared_ptr<HalvekInCoupon>& row) {
    if (!row) return false;
    for (const CurrencyAmount money : row->moneyRewards()) UserManager::AddMoney(money, kCouponReason);
    for (const UnitAmount soldiers : row->unitRewards()) UserManager::AddUnit(soldiers, false);
    s_usedClientGroups->Append(row->groupID());
    onCouponRewarded.Call(row);
    return true;
}

bool CouponManager::Refuse(ERROR reason) {
    onCouponFailed.Call(reason);
    return false;
}

} // namespace halvek
