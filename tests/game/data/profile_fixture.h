/*
 * Supplies what the profile tests share: ids, a list of currencies, a guard that changes a value
 * for a while, and a fixture that can reduce the player's state to one comparable Json value. The
 * fixture overrides three option values while its members are constructed, which happens before
 * SetUp runs, and restores them when it is destroyed. Tests take a Snapshot before and after a
 * step and compare the two, whether the step is a restart, a restore or a refused request.
 */
#pragma once

#include "engine/math/random.h"
#include "support/event_log.h"
#include "support/profile_test.h"

namespace halvek {

inline constexpr int kTinker = 10020111;
inline constexpr int kCinder = 10020221;
inline constexpr int kVolta = 10020911;
inline constexpr int kAttackResearch = 101;
inline constexpr int kAutoSummonResearch = 201;
inline constexpr int kAutoMergeResearch = 202;

/// More than anything costs.
inline constexpr std::int64_t kFortune = 1'000'000'000'000;

inline constexpr std::array kOwnCurrencies = {
    CURRENCY::GOLD,      CURRENCY::GEM,        CURRENCY::R_POINT,   CURRENCY::COIN_NEUTRAL,
    CURRENCY::COIN_FIRE, CURRENCY::COIN_WATER, CURRENCY::COIN_WOOD, CURRENCY::SOUL_STONE,
    CURRENCY::PIECE,     CURRENCY::PIECE_SHINY};

/// Gives a row or setting another value for as long as it lives.
template <class T>
class Changed {
public:
    // The type_identity_t keeps the second argument out of deduction, so T comes from the place
    // alone and a lambda or a plain number converts to it. The guard holds a reference, so the
    // place must outlive it.
    Changed(T& place, std::type_identity_t<T> value) : _place(place), _before(std::exchange(place, value)) {}
    ~Changed() { _place = _before; }

private:
    T& _place;
    T _before;
};

// GoogleTest calls this to print a value, so a failed comparison of snapshots shows readable text.
inline void PrintTo(const Json& json, std::ostream* out) {
    *out << json.Dump();
}

class Profile : public ProfileTest {
protected:
    static void GiveEveryCurrency(std::int64_t amount) {
        for (const CURRENCY currency : kOwnCurrencies) UserManager::AddMoney(currency, amount);
    }

    static UserManager::Hero GiveHero(int id, int copies) {
        UserManager::AddHero(id, copies);
        return UserManager::GetHero(id);
    }

    /// The player's progress and what follows from it.
    static Json Snapshot() {
        using User = UserManager;
        // The parts carry no names and are compared by position, so the order must stay fixed.
        // Summon points are not among them; a test that cares about these compares them
        // separately.
        Json::Array parts;
        parts.push_back(ToJson(User::units()));
        parts.push_back(ToJson(User::heroes()));
        parts.push_back(ToJson(User::teamNormal()));
        parts.push_back(ToJson(User::userTanks()));
        parts.push_back(ToJson(User::shopRecords()));
        for (const CURRENCY currency : kOwnCurrencies) parts.emplace_back(User::GetMoney(currency));
        for (const auto& [id, research] : HalvekLab::Table()) parts.emplace_back(User::GetLabLevel(id));
        // Sums made in another order differ in their last bits.
        for (const auto& [id, row] : OptionList::Table()) {
            // Rounding to thousandths hides such differences: 0.3 and 0.30000000000000004 both
            // become 300.
            parts.emplace_back(RoundToInt(1000.0 * OptionList::GetOption(static_cast<OPTION>(id))));
        }
        for (const ObEncInt* number :
             {&User::curStageNo(), &User::curBestStageNo(), &User::playerLevel(), &User::playerRewardLevel(),
              &User::roomSize(), &UnitGenerator::summonCountNormal()}) {
            parts.emplace_back(number->Value());
        }
        parts.emplace_back(User::topStage());
        parts.push_back(ToJson(User::dateReturnCooldown()));
        parts.push_back(ToJson(User::seasonTicketEndTime()));
        return parts;
    }

private:
    static float& BaseOf(OPTION option) {
        // The table has to be loaded before the row can be looked up, as the fixture's members are
        // built before any SetUp. The result refers into the row itself, which must stay in place
        // until the fixture is gone.
        OptionList::LoadTable();
        return OptionList::GetData(option)->BaseValue;
    }

    // The tests count on these three, however the table is tuned.
    Changed<float> _roomSize{BaseOf(OPTION::WAITING_ROOM_CAPACITY), 12.0f};
    Changed<float> _summonPoints{BaseOf(OPTION::UNIT_SUMMON_AMOUNT), 10.0f};
    Changed<float> _summonSeconds{BaseOf(OPTION::UNIT_SUMMON_COOLTIME), 6.5f};
};

} // namespace halvek
