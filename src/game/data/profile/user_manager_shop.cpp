/*
 * Sells shop products and runs the season ticket, with everything kept in the shared profile
 * state. A purchase passes the limit check and the price check, then takes the price, hands out
 * the rewards and adds to the product's record, which the next limit check reads. A product with
 * repeat days also extends the ticket. The ticket's flag, remaining seconds and unclaimed days are
 * derived from two saved dates and stay as they are until UpdateSeasonTicket runs again.
 */
#include "foundation/util/date_time_extensions.h"
#include "framework/time/time_manager.h"
#include "game/data/profile/user_manager_state.h"

namespace halvek {

namespace {

constexpr const char* kPurchaseLogName = "상점상품구매";

} // namespace

const UserManager::ById<ShopRecord>& UserManager::shopRecords() {
    return *state().s_dicShopRecord;
}

// An amount of 0 creates a missing record without counting a purchase, which is what
// OnUnitHeroOpened uses it for.
void UserManager::RecordShopping(const Product& product, int amount) {
    if (!product) return;

    auto record = GetShopRecord(product->Key);
    if (!record) {
        record = std::make_shared<ShopRecord>(product->Key, product->buyLimit(), product->buyPeriod());
        state().s_dicShopRecord->insert_or_assign(product->Key, record);
    }
    // A daily count from an earlier day has to go before the new one is added: 3 bought yesterday
    // and 1 today must give 1, not 4.
    if (product->buyType() == BUY_TYPE::DAILY && record->isDayPassed()) record->ClearBuyCount();
    record->IncBuyCount(amount);
    state().s_dicShopRecord.SaveLocal();
}

bool UserManager::IsPurchasable(const Product& product, int amount) {
    if (product && product->prevID() > 0) {
        const auto previous = GetShopRecord(product->prevID());
        // A record alone is not enough, since it can exist with a count of 0.
        if (!previous || previous->buyCount() <= 0) return false;
    }
    return IsPurchasableExcludePrevID(product, amount);
}

bool UserManager::IsPurchasableExcludePrevID(const Product& product, int amount) {
    if (!product) return false;
    const auto record = GetShopRecord(product->Key);
    if (!record) return true;

    switch (product->buyType()) {
        // RecordShopping clears an old daily count only at the next purchase, so a passed day has
        // to lift the limit here.
        case BUY_TYPE::DAILY: return record->isDayPassed() || record->IsPurchasable(amount);
        case BUY_TYPE::ACCOUNT: return record->IsPurchasable(amount);
        default: return true;
    }
}

bool UserManager::ReqBuyProduct(const Product& product) {
    if (!IsPurchasable(product)) {
        onBuyFailed.Call(product);
        return false;
    }
    // Both checks come before ApplyPrice, so a refused purchase takes and grants nothing. Too
    // little money returns false without raising onBuyFailed here.
    if (!HasEnoughPrice(product->price(), true)) return false;

    ApplyPrice(product->price(), kPurchaseLogName);
    RewardProduct(product);
    onBuySuccess.Call(product);
    return true;
}

// Checks neither price nor limit; that is up to the caller.
void UserManager::RewardProduct(const Product& product) {
    if (!product) return;
    for (const CurrencyAmount money : product->moneyRewards()) AddMoney(money, kPurchaseLogName);
    for (const UnitAmount unit : product->rewardUnits()) onBuyUnit.BatchCall(AddUserUnit(unit));
    AddSeasonTicketEnd(product);
    RecordShopping(product, 1);
}

void UserManager::OnUnitHeroOpened(Hero hero) {
    for (const auto& [id, product] : HalvekShop::Table()) {
        if (product->openConditionUnitID() == hero->characterID()) RecordShopping(product, 0);
    }
}

void UserManager::InitShopRecords() {
    // A restore can bring a save that never opened an offer which is open now.
    for (const int id : ShopRecord::limitPeriodItems()) {
        if (!GetShopRecord(id)) ShopRecord::DelLimitPeriodItem(id);
    }
    for (const auto& [id, record] : shopRecords()) record->InitRecord();
}

void UserManager::UpdateShopRecord() {
    for (const auto& [id, record] : shopRecords()) record->UpdateRecord();
}

ObEncInt& UserManager::seasonTicketID() {
    return state().s_iSeasonTicketID.observer();
}

DateTime UserManager::seasonTicketEndTime() {
    return state().s_dateSeasonTicketEnd.value();
}

ObBool& UserManager::isInSeasonTicket() {
    return state().s_bIsInSeasonTicket;
}

ObInt& UserManager::seasonTicketRemainTime() {
    return state().s_iSeasonTicketRemainSec;
}

ObInt& UserManager::seasonTicketRewardPastDays() {
    return state().s_iSeasonTicketRewardPastDays;
}

void UserManager::AddSeasonTicketEnd(const Product& product) {
    if (!product || product->repeatDays() <= 0) return;

    const DateTime now = TimeManager::LocalNow();
    // A new ticket counts as last collected yesterday, so its first reward waits at once.
    if (seasonTicketEndTime() < now) state().s_dateSeasonTicketRewarded.SetValue(now.AddDays(-1));
    // Remaining time is kept: a 30-day ticket bought with 5 days left ends in 35 days, one bought
    // after the end in 30.
    const DateTime end = std::max(now, seasonTicketEndTime()).AddDays(product->repeatDays());

    state().s_iSeasonTicketID.SetValue(product->Key);
    state().s_dateSeasonTicketEnd.SetValue(end);
    UpdateSeasonTicket(now);
    onSeasonTicketEnd.Call(end);
}

void UserManager::UpdateSeasonTicket() {
    const DateTime now = TimeManager::LocalNow();
    // The flag lets one more update through after the end, which then clears it. The date lets a
    // ticket resume that was stopped only by the server time check.
    if (isInSeasonTicket().Value() || seasonTicketEndTime() >= now) UpdateSeasonTicket(now);
}

void UserManager::UpdateSeasonTicket(DateTime now) {
    const bool isRunning = !TimeManager::isExpiredServerTime() && seasonTicketEndTime() >= now;
    isInSeasonTicket().SetValue(isRunning);
    if (!isRunning) return seasonTicketRewardPastDays().SetValue(0);

    const DateTime lastRewardDay = DateTimeExtensions::Today(state().s_dateSeasonTicketRewarded.value());
    // Rounds up, so 0.2 seconds left still read as 1.
    seasonTicketRemainTime().SetValue(CeilToInt((seasonTicketEndTime() - now).TotalSeconds()));
    seasonTicketRewardPastDays().SetValue((now - lastRewardDay).Days());
}

bool UserManager::ReqSeasonDailyReward() {
    const int days = seasonTicketRewardPastDays().Value();
    if (days <= 0) return false;

    const DateTime now = TimeManager::LocalNow();
    // Has to move before UpdateSeasonTicket(now) below, whose recount then gives 0, so the same
    // days are not paid twice. Three unclaimed days at 100 each pay 300 in one go.
    state().s_dateSeasonTicketRewarded.SetValue(now);
    const Product product = HalvekShop::GetData(seasonTicketID().Value());
    if (product) {
        const CurrencyAmount daily = product->repeatRewardMoney();
        AddMoney({daily.type(), daily.amount() * days}, "정기권일일보상");
    }
    UpdateSeasonTicket(now);
    onSeasonDailyRewardReceived.Call(product, days);
    return true;
}

} // namespace halvek
