#pragma once

#include "engine/core/format.h"
#include "engine/math/random.h"
#include "support/event_log.h"
#include "support/profile_test.h"

namespace halvek {

inline constexpr int kTinker = 10020111;
inline constexpr int kCinder = 10020221;
inline constexpr int kVolta = 10020911;
inline constexpr int kAttackResearch = 101;

inline constexpr std::array kOwnCurrencies = {
    CURRENCY::GOLD,      CURRENCY::GEM,        CURRENCY::R_POINT,   CURRENCY::COIN_NEUTRAL,
    CURRENCY::COIN_FIRE, CURRENCY::COIN_WATER, CURRENCY::COIN_WOOD, CURRENCY::SOUL_STONE,
    CURRENCY::PIECE,     CURRENCY::PIECE_SHINY};

class Profile : public ProfileTest {
protected:
    static void GiveEveryCurrency(std::int64_t amount) {
        for (const CURRENCY currency : kOwnCurrencies) UserManager::AddMoney(currency, amount);
    }

    static UserManager::Hero GiveHero(int id, int copies) {
        UserManager::AddHero(id, copies);
        return UserManager::GetHero(id);
    }

    /// The player's progress and what follows from it, as text.
    static std::string Snapshot() {
        using User = UserManager;
        std::string text =
            Json(Json::Array{ToJson(User::units()), ToJson(User::heroes()), ToJson(User::teamNormal()),
                             ToJson(User::userTanks()), ToJson(User::shopRecords())})
                .Dump();
        for (const CURRENCY currency : kOwnCurrencies) text += Format(" {0}", User::GetMoney(currency));
        for (const auto& [id, research] : HalvekLab::Table()) text += Format(" {0}", User::GetLabLevel(id));
        // Sums made in another order differ in their last bits.
        for (const auto& [id, row] : OptionList::Table()) {
            text += Format(" {0:f3}", OptionList::GetOption(static_cast<OPTION>(id)));
        }
        return text + Format(" {0} {1} {2} {3} {4} {5} {6} {7} {8}", User::curStageNo(),
                             User::curBestStageNo(), User::topStage(), User::playerLevel(),
                             User::playerRewardLevel(), User::roomSize(), User::dateReturnCooldown(),
                             User::seasonTicketEndTime(), UnitGenerator::summonCountNormal());
    }
};

/// Gives a row or setting another value for as long as it lives.
template <class T>
class Changed {
public:
    Changed(T& place, std::type_identity_t<T> value) : _place(place), _before(std::exchange(place, value)) {}
    ~Changed() { _place = _before; }

private:
    T& _place;
    T _before;
};

} // namespace halvek
