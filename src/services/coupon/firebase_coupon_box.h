#pragma once

#include "engine/scene/component.h"
#include "foundation/events/event_ex.h"
#include "foundation/util/manager_state.h"
#include "services/coupon/firebase_coupon_data.h"

namespace halvek {

/// Redeems the codes that the remote configuration defines, each once a player. A subclass says what an
/// attachment gives. The codes built into the game are `CouponManager`'s.
class FirebaseCouponBox : public Component {
public:
    enum class ERROR { NOT_INITIALIZED = 0, NOT_EXIST = 1, EXPIRED = 2, REWARDED = 3 };

    static constexpr auto KEY_COUPON_ID_PREFIX = "COUPON_ID_";

    static inline EventEx::Type<std::shared_ptr<FirebaseCouponData>> onFirebaseCouponRewarded;
    static inline EventEx::Type<const std::string&, ERROR> onFirebaseCouponFailed;

    static void CreateSavedValues();

    /// One of the two events answers, now or after a fetch. Codes are matched exactly.
    static void RequestCouponReward(const std::string& code);

    static bool IsCouponRewarded(const std::string& code);
    static void AddCouponRewarded(const std::string& code);

protected:
    virtual void ProcessAttachment(const FirebaseCouponData::AttachmentData& /*attachment*/) {}

    void OnDestroy() override { s_recvAttachment.Delete({this, &FirebaseCouponBox::ProcessAttachment}); }
    void OnCreate() override { s_recvAttachment.Add({this, &FirebaseCouponBox::ProcessAttachment}); }

private:
    struct State;
    static ManagerState<State> state;

    static void OnConfigFetched(bool success, const std::string& code);
    static void Refuse(const std::string& code, ERROR reason) { onFirebaseCouponFailed.Call(code, reason); }

    static inline EventEx::Type<const FirebaseCouponData::AttachmentData&> s_recvAttachment;
};

} // namespace halvek
