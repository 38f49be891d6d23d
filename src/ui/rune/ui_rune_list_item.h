#pragma once

#include "engine/scene/component.h"
#include "foundation/values/observable_type.h"
#include "game/data/types/currency.h"

namespace halvek {

class Image;
class Label;
class UICurrency;
class UICurrencyProgress;

class RuneRecord;

/// One rune of the upgrade screen: what it gives, and how near the player is to each of its prices.
class UIRuneListItem : public Component {
public:
    static void Describe(Fields<UIRuneListItem>& fields);

    void InitRuneRecord(const std::shared_ptr<RuneRecord>& record);
    void OnRuneRecord(std::shared_ptr<RuneRecord> record);
    void OnClickLevelUp();

    void UpdatePrices();
    /// Gold has a widget of its own, and the other prices take the progress widgets in order.
    void SetPrices(const std::vector<CurrencyAmount>& prices);
    void AddObservers(std::vector<CurrencyAmount> prices);
    void DelObservers();
    void OnChangedMoney(const ObEncLong&) { UpdatePrices(); }

private:
    void OnStart() override;
    void OnDestroy() override;

    Ref<Image> m_imgIcon;
    Ref<Label> m_txtName;
    Ref<Label> m_txtLevel;
    Ref<Label> m_txtValue;
    Ref<Label> m_txtValueNext;
    Ref<Object> m_objMaxLevel;
    Ref<UICurrency> m_uiPriceGold;
    std::vector<Ref<UICurrencyProgress>> m_uiPrices;
    Ref<Object> m_objIndicator;
    int m_iRuneID = 0;
    std::vector<CurrencyAmount> m_lstPrices;
};

} // namespace halvek
