/*
 * Turns a code into a payment. A request is checked against the saved list of used codes, the
 * remote configuration is fetched, and the coupon is then looked up, checked, paid and recorded.
 * The saved list is static, so all boxes share it, and it has to be created before the first
 * request.
 */
#include "services/coupon/firebase_coupon_box.h"

#include "engine/cloud/cloud.h"
#include "framework/time/time_manager.h"
#include "services/config/firebase_config.h"
#include "services/saved_list.h"

namespace halvek {

struct FirebaseCouponBox::State {
    SavedList<std::string> s_couponSaves{"CLOUD_RECEIVED_COUPON_LIST"};
};

constinit ManagerState<FirebaseCouponBox::State> FirebaseCouponBox::state{
    "server coupons are used before SavedValues::Create"};

void FirebaseCouponBox::CreateSavedValues() {
    state.Create();
}

void FirebaseCouponBox::RequestCouponReward(const std::string& code) {
    if (code.empty()) return Refuse(code, ERROR::NOT_EXIST);
    // Until the load, the saved list cannot tell which codes were used, and a used one would pass
    // the next check.
    if (!state().s_couponSaves.isLoaded()) return Refuse(code, ERROR::NOT_INITIALIZED);
    if (IsCouponRewarded(code)) return Refuse(code, ERROR::REWARDED);

    const bool isFetching =
        FirebaseConfig::FetchAsync([code](bool success) { OnConfigFetched(success, code); });
    // With no fetch under way, the code is looked up in the values already held.
    if (!isFetching) OnConfigFetched(false, code);
}

bool FirebaseCouponBox::IsCouponRewarded(const std::string& code) {
    return state().s_couponSaves.Contains(code);
}

void FirebaseCouponBox::AddCouponRewarded(const std::string& code) {
    state().s_couponSaves.Append(code);
}

// A failed fetch is not a refusal in itself: the coupon is still looked up in whatever values the
// configuration holds.
void FirebaseCouponBox::OnConfigFetched(bool /*success*/, const std::string& code) {
    // The same code may have been sent again, and paid, while this fetch was under way.
    if (IsCouponRewarded(code)) return Refuse(code, ERROR::REWARDED);

    const auto coupon = FirebaseConfig::GetValue<FirebaseCouponData>(KEY_COUPON_ID_PREFIX + code);
    // Someone else's coupon gets the same answer as an unknown code, even when its dates are over.
    if (!coupon || !coupon->IsAddressedTo(Cloud::PlayerID())) return Refuse(code, ERROR::NOT_EXIST);
    if (!coupon->IsAvailable(TimeManager::LocalNow())) return Refuse(code, ERROR::EXPIRED);

    s_recvAttachment.BatchCall(coupon->attachments());
    AddCouponRewarded(code);
    onFirebaseCouponRewarded.Call(coupon);
}

} // namespace halvek
