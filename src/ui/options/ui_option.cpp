/*
 * Adds the damage number switch and the coupon entry to the shared options. The click only tells
 * DamageLabelManager, and the toggle is drawn when the manager calls OnShowDamage.
 */
#include "ui/options/ui_option.h"

#include "game/stage/feedback/damage_label_manager.h"
#include "ui/coupon/ui_coupon.h"

namespace halvek {

void UIOption::Describe(Fields<UIOption>& fields) {
    fields.Base<UIOptionBase>();
    HALVEK_FIELDS(fields, m_togDamage);
    HALVEK_ACTIONS(fields, OnClickShowDamage);
}

void UIOption::OnClickShowDamage(bool argOn) {
    DamageLabelManager::ShowDamage(argOn);
}

void UIOption::OnClickCoupon() {
    // The base handler closes the options, so the coupon popup takes their place.
    UICoupon::RequestOpen();
    UIOptionBase::OnClickCoupon();
}

void UIOption::OnStart() {
    UIOptionBase::OnStart();
    DamageLabelManager::SubscribeShowDamage({this, &UIOption::OnShowDamage}, true);
}

void UIOption::OnDestroy() {
    UIOptionBase::OnDestroy();
    DamageLabelManager::UnsubscribeShowDamage({this, &UIOption::OnShowDamage});
}

} // namespace halvek
