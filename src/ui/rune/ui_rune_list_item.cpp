/*
 * Shows one rune's level, values and prices, and redraws them when its record or the player's
 * money changes. InitRuneRecord fixes the rune ID, icon and name, then OnRuneRecord fills in what
 * depends on the level and observes the currencies of the current prices. A money change goes
 * through OnChangedMoney to UpdatePrices alone. The level-up click just sends a request; the texts
 * change when a record event arrives.
 */
#include "ui/rune/ui_rune_list_item.h"

#include "engine/core/format.h"
#include "framework/localization/text_ex.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/rune/rune_manager.h"
#include "ui/common/optional_widgets.h"

namespace halvek {
namespace {

/// A share is written in percent: two decimals would show a step of 0.002 as nothing.
std::string RuneValueText(const HalvekRune& rune, int level) {
    // An option without data falls back to the plain number.
    const auto option = OptionList::GetData(rune.optionType());
    return FormatValue(rune.GetOptionValue(level), option && option->suffix() == "%" ? "0.##%" : "0.##");
}

} // namespace

void UIRuneListItem::Describe(Fields<UIRuneListItem>& fields) {
    HALVEK_FIELDS(fields, m_imgIcon, m_txtName, m_txtLevel, m_txtValue, m_txtValueNext, m_objMaxLevel,
                  m_uiPriceGold, m_uiPrices, m_objIndicator);
    HALVEK_ACTIONS(fields, OnClickLevelUp);
}

void UIRuneListItem::InitRuneRecord(const std::shared_ptr<RuneRecord>& record) {
    const auto rune = record ? HalvekRune::GetData(record->runeID()) : nullptr;
    if (!rune) return;

    // Must be set before OnRuneRecord, which turns away a record whose ID differs.
    m_iRuneID = record->runeID();
    Show::Picture(m_imgIcon, Asset<Sprite>(rune->iconPath()));
    TextEx::SetLocalizedText(m_txtName, rune->runeName());
    OnRuneRecord(record);
}

void UIRuneListItem::OnRuneRecord(std::shared_ptr<RuneRecord> record) {
    const auto rune = HalvekRune::GetData(m_iRuneID);
    // The record event is static and not tied to one rune, so records of other runes are dropped
    // here.
    if (!rune || !record || record->runeID() != m_iRuneID) return;

    const int level = record->level();
    Show::Text(m_txtLevel, Format("{0}/{1}", level, rune->maxLevel()));
    Show::Text(m_txtValue, RuneValueText(*rune, level));
    Show::Text(m_txtValueNext, "> " + RuneValueText(*rune, level + 1));
    Show::If(m_objMaxLevel, level >= rune->maxLevel());
    // Prices depend on the level, so the watched currencies are renewed along with it.
    AddObservers(rune->GetPrices(level));
    UpdatePrices();
}

void UIRuneListItem::OnClickLevelUp() {
    RuneManager::ReqLevelUpRune(m_iRuneID);
}

void UIRuneListItem::UpdatePrices() {
    const auto rune = HalvekRune::GetData(m_iRuneID);
    if (!rune) return;

    const int level = RuneManager::GetRecord(m_iRuneID)->level();
    SetPrices(rune->GetPrices(level));
    Show::If(m_objIndicator, RuneRecord::IsUpgradable(rune, level));
}

void UIRuneListItem::SetPrices(const std::vector<CurrencyAmount>& prices) {
    // Starts at 0, so a rune without a gold price shows zero and not the amount of an earlier
    // level.
    CurrencyAmount gold{CURRENCY::GOLD, 0};
    std::vector<CurrencyAmount> others;
    for (const CurrencyAmount price : prices) {
        if (price.type() == CURRENCY::GOLD) {
            gold = price;
        } else if (!price.isEmpty()) {
            others.push_back(price);
        }
    }
    Show::Amount(m_uiPriceGold, gold);

    auto next = others.begin();
    // With three widgets and two prices, the first two show them and the third is hidden. An unset
    // widget uses up no price, since next moves on only after SetProgress.
    for (const Ref<UICurrencyProgress>& widget : m_uiPrices) {
        Show::If(widget, next != others.end());
        if (!widget || next == others.end()) continue;
        widget->SetProgress(*next, UserManager::GetMoney(next->type()));
        ++next;
    }
}

void UIRuneListItem::AddObservers(std::vector<CurrencyAmount> prices) {
    // The old observers go first, while m_lstPrices still names their currencies.
    DelObservers();
    m_lstPrices = std::move(prices);
    for (const CurrencyAmount price : m_lstPrices) {
        UserManager::AddMoneyObserver(price.type(), {this, &UIRuneListItem::OnChangedMoney}, false);
    }
}

void UIRuneListItem::DelObservers() {
    // The list is emptied as it is taken, so a second call finds nothing to remove.
    for (const CurrencyAmount price : std::exchange(m_lstPrices, {})) {
        UserManager::DelMoneyObserver(price.type(), {this, &UIRuneListItem::OnChangedMoney});
    }
}

void UIRuneListItem::OnStart() {
    RuneRecord::onRuneRecord.Add({this, &UIRuneListItem::OnRuneRecord});
}

void UIRuneListItem::OnDestroy() {
    RuneRecord::onRuneRecord.Delete({this, &UIRuneListItem::OnRuneRecord});
    DelObservers();
}

} // namespace halvek
