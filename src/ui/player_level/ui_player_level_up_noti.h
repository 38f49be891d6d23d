#pragma once

#include "foundation/events/subscriptions.h"
#include "foundation/values/observable_type.h"
#include "ui/framework/ui_noti_base.h"

namespace halvek {

class Label;

/// The toast for each rise of the player's level after the profile has loaded.
class UIPlayerLevelUpNoti : public UINotiBase {
public:
    static void Describe(Fields<UIPlayerLevelUpNoti>& fields);

    void OnPlayerLevel(const ObEncInt& level);

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnLoadComplete();

    Ref<Label> m_txtLevel;
    Subscriptions _subscriptions;
};

} // namespace halvek
