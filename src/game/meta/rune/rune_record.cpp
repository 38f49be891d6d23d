/*
 * Raises a rune by one level: check, pay, count up, then adjust the option totals and tell the
 * listeners. InitRecord puts the whole value of the current level into the totals, and IncLevel
 * adds only the difference.
 */
#include "game/meta/rune/rune_record.h"

#include <algorithm>

#include "game/data/profile/user_manager.h"

namespace halvek {
namespace {

/// With `notify`, the first price that is short raises its event.
bool CanPayAll(const std::vector<CurrencyAmount>& prices, bool notify) {
    // An empty list passes, so a level without prices is free.
    return std::ranges::all_of(
        prices, [&](CurrencyAmount price) { return UserManager::HasEnoughPrice(price, notify); });
}

} // namespace

void RuneRecord::Describe(Fields<RuneRecord>& fields) {
    HALVEK_FIELDS(fields, m_iRuneID, m_iLevel);
}

bool RuneRecord::IsUpgradable(const std::shared_ptr<HalvekRune>& rune, int level) {
    return rune && level < rune->maxLevel() && CanPayAll(rune->GetPrices(level), false);
}

bool RuneRecord::IncLevel() {
    const auto rune = HalvekRune::GetData(m_iRuneID);
    if (!rune || m_iLevel >= rune->maxLevel()) return false;

    const std::vector<CurrencyAmount> prices = rune->GetPrices(m_iLevel);
    // All prices are checked before one is paid, so a shortage in the last takes nothing for the
    // first.
    if (!CanPayAll(prices, true)) return false;
    for (const CurrencyAmount price : prices) UserManager::ApplyPrice(price, "룬강화");

    ++m_iLevel;
    // The totals already hold the old level's value. If that is 10 and the new one is 15, 5 is
    // added.
    OptionList::AddOption(rune->optionType(),
                          rune->GetOptionValue(m_iLevel) - rune->GetOptionValue(m_iLevel - 1));
    onRuneRecord.Call(shared_from_this());
    return true;
}

void RuneRecord::InitRecord() const {
    if (const auto rune = HalvekRune::GetData(m_iRuneID)) {
        OptionList::AddOption(rune->optionType(), rune->GetOptionValue(m_iLevel));
    }
}

} // namespace halvek
