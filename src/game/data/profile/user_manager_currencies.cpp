/*
 * Reads, changes and checks the player's balances wherever they are held: six sit in the shared
 * state, scrolls and dungeon keys are reached through `DataHooks`, and element coins belong to the
 * stage lines. `FindBalance` turns a currency into its observable value, which `GetMoney`,
 * `HasEnoughPrice` and the observer methods build on. Changes by currency meet in `AddMoney`,
 * where a price is simply a negative amount. `HasEnoughPrice` has to be asked before `ApplyPrice`,
 * since the latter subtracts whatever it is given; `TryUse` joins the two.
 */
#include "foundation/util/number_extensions.h"
#include "game/data/data_hooks.h"
#include "game/data/profile/user_manager_state.h"

namespace halvek {

namespace {

bool IsDungeonKey(CURRENCY currency) {
    return currency == CURRENCY::DUNGEON_KEY || currency == CURRENCY::DUNGEON_SPECIAL_KEY;
}

// Relies on the order of the enumerators: whatever lies between `SCROLL_ATTACK` and
// `SCROLL_CRI_RATE` counts as a scroll, so a currency inserted there would be routed to the scroll
// hooks.
bool IsScroll(CURRENCY currency) {
    return currency >= CURRENCY::SCROLL_ATTACK && currency <= CURRENCY::SCROLL_CRI_RATE;
}

/// The line whose coin the currency is, or null.
StageElement* LineOfCoin(CURRENCY currency) {
    for (const auto& line : UserManager::GetStageElementEnumerator()) {
        if (ElementExtensions::GetCurrency(line->element()) == currency) return line.get();
    }
    return nullptr;
}

/// Null for keys, which are counted in 32 bits, and for what has no balance.
ObEncLong* FindBalance(CURRENCY currency) {
    switch (currency) {
        case CURRENCY::GOLD: return &UserManager::userGold();
        case CURRENCY::GEM: return &UserManager::userGem();
        case CURRENCY::R_POINT: return &UserManager::userRPoint();
        case CURRENCY::SOUL_STONE: return &UserManager::userSoul();
        case CURRENCY::PIECE: return &UserManager::userPiece();
        case CURRENCY::PIECE_SHINY: return &UserManager::userPieceShiny();
        default: break;
    }
    if (IsScroll(currency)) return DataHooks::scrollBalance(currency);
    StageElement* line = LineOfCoin(currency);
    return line ? &line->coin() : nullptr;
}

std::int64_t AddToBalance(CloudObEncLong& balance, std::int64_t amount) {
    // A change of 0 skips `SetValue` altogether, and the call then only reads the balance.
    if (amount != 0) balance.SetValue(LongExtensions::SafeAdd(balance.value(), amount));
    return balance.value();
}

void AddDungeonKeys(CURRENCY kind, std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits and only then cut to the range of an int: 2147483647 keys plus
    // 5 make 2147483652, which is stored as 2147483647 instead of wrapping to a negative count.
    const std::int64_t sum = LongExtensions::SafeAdd(std::int64_t{DataHooks::dungeonKeyCount(kind)}, amount);
    DataHooks::setDungeonKeyCount(kind, static_cast<int>(Clamp(sum, Limits::min(), Limits::max())));
}

// Null for element coins, whose event also carries the element, and for dungeon keys, whose
// shortage goes to `DataHooks`. `ReportShortage` tries those two in that order.
const EventEx::Type<std::int64_t>* ShortageEventOf(CURRENCY currency) {
    switch (currency) {
        case CURRENCY::GOLD: return &UserManager::onNotEnoughGold;
        case CURRENCY::GEM: return &UserManager::onNotEnoughGem;
        case CURRENCY::R_POINT: return &UserManager::onNotEnoughRPoint;
        case CURRENCY::SOUL_STONE: return &UserManager::onNotEnoughSoul;
        case CURRENCY::PIECE: return &UserManager::onNotEnoughPiece;
        case CURRENCY::PIECE_SHINY: return &UserManager::onNotEnoughPieceShiny;
        case CURRENCY::SCROLL_ATTACK: return &UserManager::onNotEnoughScrollAttack;
        case CURRENCY::SCROLL_HP: return &UserManager::onNotEnoughScrollHp;
        case CURRENCY::SCROLL_CRI_DMG: return &UserManager::onNotEnoughScrollCriDmg;
        case CURRENCY::SCROLL_CRI_RATE: return &UserManager::onNotEnoughScrollCriRate;
        default: return nullptr;
    }
}

void ReportShortage(CURRENCY currency, std::int64_t price) {
    if (const auto* event = ShortageEventOf(currency)) {
        event->Call(price);
    } else if (const StageElement* line = LineOfCoin(currency)) {
        UserManager::onNotEnoughElementCoin.Call(price, line->element());
    } else {
        DataHooks::onNotEnoughDungeonKeys(currency);
    }
}

} // namespace

// This and the five accessors below hand out the observable side of a stored value. `AddToBalance`
// writes through the `CloudObEncLong` that wraps it, not through this reference.
ObEncLong& UserManager::userGold() {
    return state().s_lGold.observer();
}

ObEncLong& UserManager::userGem() {
    return state().s_lGem.observer();
}

ObEncLong& UserManager::userRPoint() {
    return state().s_lPointR.observer();
}

ObEncLong& UserManager::userSoul() {
    return state().s_lSoul.observer();
}

ObEncLong& UserManager::userPiece() {
    return state().s_lPiece.observer();
}

ObEncLong& UserManager::userPieceShiny() {
    return state().s_lPieceShiny.observer();
}

std::int64_t UserManager::AddUserGold(std::int64_t amount) {
    return AddToBalance(state().s_lGold, amount);
}

std::int64_t UserManager::AddUserGem(std::int64_t amount) {
    return AddToBalance(state().s_lGem, amount);
}

std::int64_t UserManager::AddUserRPoint(std::int64_t amount) {
    return AddToBalance(state().s_lPointR, amount);
}

std::int64_t UserManager::AddUserSoul(std::int64_t amount) {
    return AddToBalance(state().s_lSoul, amount);
}

std::int64_t UserManager::AddUserPiece(std::int64_t amount) {
    return AddToBalance(state().s_lPiece, amount);
}

std::int64_t UserManager::AddUserPieceShiny(std::int64_t amount) {
    return AddToBalance(state().s_lPieceShiny, amount);
}

std::int64_t UserManager::GetMoney(CURRENCY currency) {
    if (IsDungeonKey(currency)) return DataHooks::dungeonKeyCount(currency);
    const ObEncLong* balance = FindBalance(currency);
    return balance ? balance->Value() : 0;
}

void UserManager::AddMoney(CURRENCY currency, std::int64_t amount, const std::string& logName) {
    switch (currency) {
        case CURRENCY::GOLD: AddUserGold(amount); break;
        case CURRENCY::GEM: AddUserGem(amount); break;
        case CURRENCY::R_POINT: AddUserRPoint(amount); break;
        case CURRENCY::SOUL_STONE: AddUserSoul(amount); break;
        case CURRENCY::PIECE: AddUserPiece(amount); break;
        case CURRENCY::PIECE_SHINY: AddUserPieceShiny(amount); break;
        // The three tests exclude nothing by themselves: a currency that passes none of them
        // changes no balance, yet still reaches the event below if it has a log name.
        default:
            if (IsDungeonKey(currency)) AddDungeonKeys(currency, amount);
            if (IsScroll(currency)) DataHooks::addScrolls(currency, amount);
            if (StageElement* line = LineOfCoin(currency)) line->AddCoin(amount);
    }
    // Comes after the change, so a handler that calls `GetMoney` reads the new balance. The amount
    // is the one asked for, even where a key count was clamped.
    if (!logName.empty()) onMoneyChanged.Call(currency, amount, logName);
}

void UserManager::AddMoney(CurrencyAmount amount, const std::string& logName) {
    // An empty amount is dropped here, so it raises no `onMoneyChanged` even with a log name.
    if (!amount.isEmpty()) AddMoney(amount.type(), amount.amount(), logName);
}

bool UserManager::HasEnoughPrice(CURRENCY currency, std::int64_t price, bool notify) {
    // Scrolls are tested apart from `FindBalance`: should the hook give no balance for one,
    // `GetMoney` reads 0 and a price of 1 is refused, instead of the scroll passing as a currency
    // without a balance.
    const bool hasBalance = IsDungeonKey(currency) || IsScroll(currency) || FindBalance(currency);
    if (!hasBalance || GetMoney(currency) >= price) return true;
    if (notify) ReportShortage(currency, price);
    return false;
}

bool UserManager::HasEnoughPrice(CurrencyAmount price, bool notify) {
    return HasEnoughPrice(price.type(), price.amount(), notify);
}

void UserManager::ApplyPrice(CURRENCY currency, std::int64_t price, const std::string& logName) {
    AddMoney(currency, -price, logName);
}

void UserManager::ApplyPrice(CurrencyAmount price, const std::string& logName) {
    AddMoney({price.type(), -price.amount()}, logName);
}

bool UserManager::TryUse(CURRENCY currency, std::int64_t amount) {
    // Fails silently, as `notify` is false: with 30 pieces, a request for 50 returns false, raises
    // no shortage event and leaves the 30 in place.
    if (!HasEnoughPrice(currency, amount, false)) return false;
    ApplyPrice(currency, amount);
    return true;
}

void UserManager::AddMoneyObserver(CURRENCY currency, const MoneyObserver& callback, bool callNow) {
    // For a currency without an observable balance the callback is dropped, and it is not called
    // even when `callNow` is set.
    if (ObEncLong* balance = FindBalance(currency)) balance->AddObserver(callback, callNow);
}

void UserManager::DelMoneyObserver(CURRENCY currency, const MoneyObserver& callback) {
    if (ObEncLong* balance = FindBalance(currency)) balance->DelObserver(callback);
}

} // namespace halvek
