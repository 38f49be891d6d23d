/*
 * Boils the player's state down to one number for each row of kLedgerEntries. Read calls the
 * readers in table order and the comparisons walk the same table, so an index means the same thing
 * in every ledger. A row's kind decides how it is compared and described. The entries are plain
 * numbers without pointers, so a ledger in shared memory can be read by another process.
 */
#include "playtest/ledger.h"

#include "game/data/profile/unit_generator.h"
#include "game/data/profile/user_manager.h"
#include "game/meta/attendance/attendance_manager.h"
#include "game/meta/coupon/coupon_manager.h"
#include "game/meta/dungeon/dungeon_manager.h"
#include "game/meta/explore/explore_manager.h"
#include "game/meta/jump/jump_manager.h"
#include "game/meta/mission/mission_manager.h"
#include "game/meta/rune/rune_manager.h"

#include <fmt/format.h>

namespace halvek {
namespace {

/// Folds numbers into one that differs when any of them does.
class Digest {
public:
    // Each number is mixed into all that came before, so order counts: 1, 2 gives another result
    // than 2, 1. The added 1 makes a zero count too, so a digest of one zero differs from an empty
    // one. Overflow simply wraps, as the arithmetic is unsigned.
    void Add(auto... numbers) {
        constexpr std::uint64_t kPrime = 1099511628211;
        ((_value = (_value + static_cast<std::uint64_t>(numbers) + 1) * kPrime), ...);
    }
    // Implicit, so that the functions below can return their digest as the number that the table
    // wants.
    operator std::int64_t() const { return static_cast<std::int64_t>(_value); }

private:
    // Stays 0 when nothing is added, and ComesBackAs recognises an emptied daily row by that.
    std::uint64_t _value = 0;
};

// The currency is a template argument because the table takes readers without parameters.
template <CURRENCY kCurrency>
std::int64_t BalanceOf() {
    return UserManager::GetMoney(kCurrency);
}

std::int64_t DigestStages() {
    Digest digest;
    // The player's level belongs here and not with the claims, since it is gained by playing and
    // must not pass for a trade.
    digest.Add(UserManager::curStageNo().Value(), UserManager::playerLevel().Value());
    for (const auto& line : UserManager::GetStageElementEnumerator()) digest.Add(line->topStage().Value());
    return digest;
}

std::int64_t DigestSoldiers() {
    Digest digest;
    // The amount is included, so a further copy of a known soldier changes the digest even at the
    // same level.
    for (const auto& [id, unit] : UserManager::units()) digest.Add(id, unit->level(), unit->amount());
    return digest;
}

std::int64_t DigestHeroes() {
    Digest digest;
    for (const auto& [id, hero] : UserManager::heroes()) {
        digest.Add(id, hero->level(), hero->amount(), hero->evolveGrade());
        // Levels enter by position, so two options that swap their levels make a difference.
        for (const int level : hero->optionLevels()) digest.Add(level);
    }
    return digest;
}

std::int64_t DigestTeam() {
    Digest digest;
    // Goes by slot, so a member who only changes places changes the digest as well.
    for (int slot = 0; slot < UserManager::MAX_TEAM_MEMBER_COUNT; ++slot)
        digest.Add(UserManager::teamNormal()->GetMemberCharID(slot));
    return digest;
}

std::int64_t DigestResearch() {
    Digest digest;
    // Walks the table of all research, so what has not been researched takes part with its level
    // too.
    for (const auto& [id, row] : HalvekLab::Table()) digest.Add(UserManager::GetLabLevel(id));
    return digest;
}

std::int64_t DigestRunes() {
    Digest digest;
    for (const auto& [id, rune] : RuneManager::runeRecords()) {
        // A rune without a level is left out, so it makes no difference whether it has a record.
        if (rune->level() > 0) digest.Add(id, rune->level());
    }
    return digest;
}

std::int64_t DigestShopping() {
    Digest digest;
    for (const auto& [id, record] : UserManager::shopRecords()) digest.Add(id, record->buyCount());
    // The ticket's end is included, so an extension of the same ticket shows.
    digest.Add(UserManager::seasonTicketID().Value(), UserManager::seasonTicketEndTime().Ticks());
    return digest;
}

std::int64_t DigestExploring() {
    Digest digest;
    for (const auto& found : ExploreManager::exploreResults()) {
        // Empty places add nothing. The remaining count and the recruiting are included, so
        // progress on the same find shows.
        if (found) digest.Add(found->characterID(), found->remainCount(), found->isRecruited());
    }
    return digest;
}

/// A record that has counted nothing is as good as none.
template <auto kRecords>
std::int64_t DigestMissions() {
    // The function that lists the records is the template argument, so one body serves daily
    // missions, guide and achievements.
    Digest digest;
    for (const auto& [id, record] : kRecords()) {
        if (record->goalProgress() > 0)
            digest.Add(id, record->goalProgress(), record->goalCount(), record->state());
    }
    return digest;
}

std::int64_t DigestMilestones() {
    Digest digest;
    const auto add = [&digest](const std::shared_ptr<UnitCollectionSave>& record) {
        // A unit without such a record adds nothing. The mission's id goes in with the goal, so
        // equal goals of different missions are told apart.
        if (record) digest.Add(record->missionID(), record->rewardGoal());
    };
    for (const auto& [id, unit] : UserManager::units()) add(MissionManager::GetUnitLevelUpSave(id));
    for (const auto& [id, hero] : UserManager::heroes()) {
        add(MissionManager::GetUnitLevelUpSave(id));
        add(MissionManager::GetUnitEvolveSave(id));
    }
    // The level up to which rewards were claimed, which makes it a claim, unlike the player's
    // level in DigestStages.
    digest.Add(UserManager::playerRewardLevel().Value());
    return digest;
}

std::int64_t DigestGifts() {
    Digest digest;
    digest.Add(AttendanceManager::lastAttendDay().Value(), AttendanceManager::lastAttendTime().Ticks());
    // Days and groups are added one by one, so a single new claim is enough to change the digest.
    for (const int day : AttendanceManager::adRewardedDays()) digest.Add(day);
    for (const int group : CouponManager::usedClientGroups()) digest.Add(group);
    return digest;
}

struct LedgerEntry {
    /// A new day empties what is `Daily` without a save, since the next launch would empty it again.
    enum Kind { Amount, Progress, Daily, Goods };

    const char* name;
    Kind kind;
    // A plain function pointer keeps the table constexpr; lambdas without captures convert to it.
    std::int64_t (*read)();
};

// A row's position is its index in the ledger. Amount and Progress rows must come back exactly
// after a load, but they may change in battle without counting as a trade. Only a change in a
// Goods row does that.
constexpr LedgerEntry kLedgerEntries[] = {
    {"gold", LedgerEntry::Amount, &BalanceOf<CURRENCY::GOLD>},
    {"gems", LedgerEntry::Amount, &BalanceOf<CURRENCY::GEM>},
    {"research points", LedgerEntry::Amount, &BalanceOf<CURRENCY::R_POINT>},
    {"neutral coins", LedgerEntry::Amount, &BalanceOf<CURRENCY::COIN_NEUTRAL>},
    {"fire coins", LedgerEntry::Amount, &BalanceOf<CURRENCY::COIN_FIRE>},
    {"water coins", LedgerEntry::Amount, &BalanceOf<CURRENCY::COIN_WATER>},
    {"wood coins", LedgerEntry::Amount, &BalanceOf<CURRENCY::COIN_WOOD>},
    {"soul stones", LedgerEntry::Amount, &BalanceOf<CURRENCY::SOUL_STONE>},
    {"pieces", LedgerEntry::Amount, &BalanceOf<CURRENCY::PIECE>},
    {"shiny pieces", LedgerEntry::Amount, &BalanceOf<CURRENCY::PIECE_SHINY>},
    {"keys", LedgerEntry::Amount, &BalanceOf<CURRENCY::DUNGEON_KEY>},
    {"special keys", LedgerEntry::Amount, &BalanceOf<CURRENCY::DUNGEON_SPECIAL_KEY>},
    {"attack scrolls", LedgerEntry::Amount, &BalanceOf<CURRENCY::SCROLL_ATTACK>},
    {"health scrolls", LedgerEntry::Amount, &BalanceOf<CURRENCY::SCROLL_HP>},
    {"critical damage scrolls", LedgerEntry::Amount, &BalanceOf<CURRENCY::SCROLL_CRI_DMG>},
    {"critical rate scrolls", LedgerEntry::Amount, &BalanceOf<CURRENCY::SCROLL_CRI_RATE>},
    {"summon points", LedgerEntry::Amount,
     []() -> std::int64_t { return UnitGenerator::genPoint().Value(); }},
    {"jump tickets", LedgerEntry::Amount, []() -> std::int64_t { return JumpManager::jumpTicket().Value(); }},
    {"explore tickets", LedgerEntry::Amount,
     []() -> std::int64_t { return ExploreManager::exploreTicketCount().Value(); }},
    {"stages", LedgerEntry::Progress, &DigestStages},
    {"soldiers", LedgerEntry::Goods, &DigestSoldiers},
    {"heroes", LedgerEntry::Goods, &DigestHeroes},
    {"team", LedgerEntry::Goods, &DigestTeam},
    {"research", LedgerEntry::Goods, &DigestResearch},
    {"runes", LedgerEntry::Goods, &DigestRunes},
    {"shopping", LedgerEntry::Goods, &DigestShopping},
    {"exploring", LedgerEntry::Goods, &DigestExploring},
    {"daily missions", LedgerEntry::Daily, &DigestMissions<&MissionManager::dailyMissionSaves>},
    {"guide", LedgerEntry::Goods, &DigestMissions<&MissionManager::guideMissionSaves>},
    {"achievements", LedgerEntry::Goods, &DigestMissions<&MissionManager::achievementSaves>},
    {"milestones", LedgerEntry::Goods, &DigestMilestones},
    {"gifts", LedgerEntry::Goods, &DigestGifts},
};
// Read fills the ledger without a bounds check, so the table must fit. Places beyond the table
// stay zero and are not compared.
static_assert(std::size(kLedgerEntries) <= Ledger::kMostEntries);

} // namespace

Ledger Ledger::Read() {
    Ledger ledger;
    for (std::size_t i = 0; i < std::size(kLedgerEntries); ++i) ledger._entries[i] = kLedgerEntries[i].read();
    return ledger;
}

bool Ledger::ComesBackAs(const Ledger& loaded) const {
    for (std::size_t i = 0; i < std::size(kLedgerEntries); ++i) {
        // Only the saved side may be empty: a daily digest of 0 accepts whatever was loaded, while
        // a digest of 77 that comes back as 0 is a loss.
        const bool emptied = kLedgerEntries[i].kind == LedgerEntry::Daily && _entries[i] == 0;
        if (!emptied && _entries[i] != loaded._entries[i]) return false;
    }
    return true;
}

bool Ledger::HasSameGoods(const Ledger& other) const {
    for (std::size_t i = 0; i < std::size(kLedgerEntries); ++i) {
        // Gold that rises from 80 to 120 passes, whereas a soldier's new level does not.
        if (kLedgerEntries[i].kind == LedgerEntry::Goods && _entries[i] != other._entries[i]) return false;
    }
    return true;
}

std::string Ledger::DescribeChangesSince(const Ledger& earlier) const {
    std::vector<std::string> changes;
    for (std::size_t i = 0; i < std::size(kLedgerEntries); ++i) {
        if (_entries[i] == earlier._entries[i]) continue;
        changes.emplace_back(kLedgerEntries[i].name);
        // A digest's value says nothing to a reader, so the other kinds give only their name.
        if (kLedgerEntries[i].kind == LedgerEntry::Amount)
            changes.back() += fmt::format(" {} (was {})", _entries[i], earlier._entries[i]);
    }
    return fmt::to_string(fmt::join(changes, ", "));
}

} // namespace halvek
