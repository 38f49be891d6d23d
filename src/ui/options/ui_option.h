#pragma once

#include "ui/options/ui_option_base.h"

namespace halvek {

/// This game's options add the damage numbers and the coupon entry. It is opened as a `UIOptionBase`.
class UIOption : public UIOptionBase {
public:
    static void Describe(Fields<UIOption>& fields);

    void OnClickShowDamage(bool argOn);
    void OnClickCoupon() override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnShowDamage(bool on) { m_togDamage.SetToggle(on); }

    ObjectToggle m_togDamage;
};

} // namespace halvek
