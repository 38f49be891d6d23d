#pragma once

#include "engine/scene/component.h"
#include "game/data/types/reward_data.h"

namespace halvek {

class UICurrency;
class UIUnitIcon;

/// One entry of a reward list: so much of a currency, or so many of a unit.
class UIRewardItem : public Component {
public:
    static void Describe(Fields<UIRewardItem>& fields);

    void SetReward(CurrencyAmount money) { SetRewardMoney(money.type(), money.amount()); }
    void SetReward(UnitAmount units) { SetRewardCharacter(units.characterID(), units.amount()); }
    void SetRewardMoney(CURRENCY argCurrency, std::int64_t argAmount);
    void SetRewardCharacter(int argCharID, int argAmount);

private:
    Ref<UICurrency> m_uiCurrency;
    Ref<UIUnitIcon> m_uiUnitIcon;
};

} // namespace halvek
