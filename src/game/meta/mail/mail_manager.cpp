#include "game/meta/mail/mail_manager.h"

#include "engine/core/strings.h"
#include "game/data/profile/user_manager.h"
#include "game/data/tables/halvek_char_normal.h"

namespace halvek {
namespace {

constexpr auto kMailReason = "우편";
constexpr std::string_view kUnitKeyPrefix = "UNIT_";

constexpr std::pair<std::string_view, CURRENCY> kMailCurrencies[] = {
    {"GOLD", CURRENCY::GOLD},
    {"GEM", CURRENCY::GEM},
    {"RPOINT", CURRENCY::R_POINT},
    {"COIN_NEUTRAL", CURRENCY::COIN_NEUTRAL},
    {"COIN_FIRE", CURRENCY::COIN_FIRE},
    {"COIN_WATER", CURRENCY::COIN_WATER},
    {"COIN_WOOD", CURRENCY::COIN_WOOD},
    {"SOUL_STONE", CURRENCY::SOUL_STONE},
    {"PIECE", CURRENCY::PIECE},
    {"PIECE_SHINY", CURRENCY::PIECE_SHINY},
    {"DUNGEON_KEY", CURRENCY::DUNGEON_KEY},
    {"DUNGEON_SPECIAL_KEY", CURRENCY::DUNGEON_SPECIAL_KEY},
};

/// Every "UNIT_" is removed in one pass over the key, since a key may be as long as the remote configuration,
/// and removing them one by one would take time in the square of its length.
std::optional<int> CharacterOfKey(std::string_view key) {
    if (!key.starts_with(kUnitKeyPrefix)) return std::nullopt;
    std::string id;
    std::size_t from = 0;
    for (std::size_t at; (at = key.find(kUnitKeyPrefix, from)) != key.npos; from = at + kUnitKeyPrefix.size())
        id.append(key.substr(from, at - from));
    id.append(key.substr(from));
    return ParseWhole<int>(id);
}

template <class Amount>
std::vector<Amount> AmountsIn(const IMailData* mail, Amount (*decode)(const IAttachment*)) {
    std::vector<Amount> amounts;
    for (const IAttachment* attachment : mail ? mail->attachments() : Attachments()) {
        if (const Amount amount = decode(attachment); !amount.isEmpty()) amounts.push_back(amount);
    }
    return amounts;
}

} // namespace

CurrencyAmount MailManager::GetCurrencyAmount(const IAttachment* attachment) {
    const auto amount = attachment ? ParseWhole<std::int64_t>(attachment->value()) : std::nullopt;
    for (const auto& [key, currency] : kMailCurrencies) {
        if (amount && key == attachment->key()) return {currency, *amount};
    }
    return CurrencyAmount::empty;
}

UnitAmount MailManager::GetUnitAmount(const IAttachment* attachment) {
    if (!attachment) return UnitAmount::empty;
    const std::optional<int> id = CharacterOfKey(attachment->key());
    const int count = ParseWhole<int>(attachment->value()).value_or(0);
    const bool isGrantable = id && HalvekCharNormal::GetData(*id) && count > 0 && count <= kMostSoldiers;
    return isGrantable ? UnitAmount{*id, count} : UnitAmount::empty;
}

std::vector<CurrencyAmount> MailManager::GetCurrencyAmounts(const std::shared_ptr<const IMailData>& mail) {
    return AmountsIn(mail.get(), &GetCurrencyAmount);
}

std::vector<UnitAmount> MailManager::GetUnitAmounts(const std::shared_ptr<const IMailData>& mail) {
    return AmountsIn(mail.get(), &GetUnitAmount);
}

std::vector<UnitAmount> MailManager::GetReceivedUnitAmounts(const std::shared_ptr<const IMailData>& mail) {
    // A receipt of a mail without attachments records nothing, and leaves the record of an earlier one.
    const bool isOfTheLastReceipt = s_iRecordedReceipt == receiptCount();
    if (!mail || !isOfTheLastReceipt || mail->ID() != s_iReceivedMailID) return {};
    return s_lstReceivedUnits;
}

void MailManager::ProcessAttachment(const IAttachment* attachment) {
    if (receiptCount() != s_iRecordedReceipt) {
        s_iRecordedReceipt = receiptCount();
        s_iReceivedMailID = receivingMailID();
        s_lstReceivedUnits.clear();
    }
    UserManager::AddMoney(GetCurrencyAmount(attachment), kMailReason);
    const UnitAmount soldiers = UpToTheCap(GetUnitAmount(attachment));
    const auto made = UserManager::AddUnit(soldiers, false);
    RecordReceived({soldiers.characterID(), static_cast<int>(made.size())});
    onUnitReceived.BatchCall(made);
}

UnitAmount MailManager::UpToTheCap(UnitAmount soldiers) {
    const int room = std::max(kMostHeldSoldiers - UserManager::unitInstanceCount(), 0);
    return {soldiers.characterID(), std::min(soldiers.amount(), room)};
}

void MailManager::RecordReceived(UnitAmount soldiers) {
    if (!soldiers.isEmpty()) s_lstReceivedUnits.push_back(soldiers);
}

} // namespace halvek
