/*
 * Makes the service components known to the type registry and hooks the services into the saved
 * game and the cloud manager.
 */
#include "services/services.h"

#include "framework/cloud/cloud_manager.h"
#include "game/data/game_data.h"
#include "services/ads/ad_manager.h"
#include "services/analytics/halvek_firebase_manager.h"
#include "services/config/firebase_config.h"
#include "services/coupon/firebase_coupon_box.h"
#include "services/mail/firebase_cloud_mail_box.h"

namespace halvek {

void RegisterServicesTypes() {
    Types::Register<AdManager, FirebaseManager, HalvekFirebaseManager, FirebaseConfig, FirebaseMailBox,
                    FirebaseCloudMailBox, FirebaseCouponBox>();
}

void InstallServicesHooks() {
    // These two hooks build the lists of received mails and used coupons. Without them, neither
    // box has a list to check against.
    SavedValues::onCreate.Add(&FirebaseCloudMailBox::CreateSavedValues);
    SavedValues::onCreate.Add(&FirebaseCouponBox::CreateSavedValues);
    CloudManager::onSetUserProperty.Add(&FirebaseManager::Analytics::SetUserProperty);
}

} // namespace halvek
