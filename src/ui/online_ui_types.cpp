/*
 * Registers the widgets of the online services and ties the cross promotion to the start of
 * Firebase. Registration and hook are separate calls: the first only makes the types known, the
 * second subscribes to HalvekFirebaseManager::onInitializedAll.
 */
#include "ui/online_ui_types.h"

#include "services/analytics/halvek_firebase_manager.h"
#include "ui/coupon/ui_coupon.h"
#include "ui/coupon/ui_coupon_box.h"
#include "ui/leaderboard/ui_button_leaderboard.h"
#include "ui/leaderboard/ui_leaderboard.h"
#include "ui/mail/ui_mail.h"
#include "ui/mail/ui_mail_indicator.h"
#include "ui/notice/ui_notice.h"
#include "ui/notice/ui_notice_item.h"
#include "ui/promotion/cross_promotion.h"
#include "ui/promotion/ui_button_other_game.h"
#include "ui/screenshot/ui_screen_shot.h"
#include "ui/share/ui_button_link.h"
#include "ui/share/ui_button_share.h"
#include "ui/share/ui_button_social.h"
#include "ui/share/ui_request_review.h"
#include "ui/share/ui_text_version.h"
#include "ui/video/ui_button_rv_daily_count.h"
#include "ui/video/ui_film.h"
#include "ui/video/ui_popup_rv_limit.h"

namespace halvek {
namespace {

// Reads the address and the item name when the event fires, not when the hook is installed, so
// both come from the manager after it has initialized.
void StartCrossPromotion() {
    CrossPromotion::Initialize(HalvekFirebaseManager::GetCrossPromotionUrl(),
                               HalvekFirebaseManager::GetCrossPromotionItem());
}

} // namespace

void RegisterOnlineUiTypes() {
    // Some types, such as UIButtonRV and UIMailBoxItem, have no include of their own name above
    // and come in through another header.
    Types::Register<UIButtonRV, UIButtonRvDailyCount, UIPopupRvLimit, UIFilm>();
    Types::Register<UIMail, UIMailBoxItem, UIMailItem, UIMailIndicator, UINotice, UINoticeItem>();
    Types::Register<UICoupon, UICouponBox, CrossPromotion, UIButtonOtherGame>();
    Types::Register<UIButtonShare, UIButtonShareUlkor, UIButtonSocial, UIButtonLink, UIRequestReview>();
    Types::Register<UIButtonLeaderboard, UILeaderboard, UILeaderboardRow, UITextVersion, UIScreenShot>();
}

void InstallOnlineUiHooks() {
    // The handler is a free function, so no object's destruction can leave it dangling, and no
    // matching Delete is needed.
    HalvekFirebaseManager::onInitializedAll.Add(&StartCrossPromotion);
}

} // namespace halvek
