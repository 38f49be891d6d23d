#include "game/meta/explore/explore_result.h"

#include "engine/math/random.h"
#include "game/data/data_hooks.h"
#include "game/data/profile/user_manager.h"
#include "game/data/tables/halvek_treasure.h"

namespace halvek {

void ExploreResult::Describe(Fields<ExploreResult>& fields) {
    HALVEK_FIELDS(fields, m_iIndex, m_iCharID, m_iRemainRecruit, m_bRecruit);
}

std::shared_ptr<ExploreResult> ExploreResult::CreateExploreResult(int index) {
    const auto treasure = HalvekTreasure::PickRandomTreasure(HalvekTreasure::EXPLORATION);
    if (!treasure) return nullptr;

    auto result = std::make_shared<ExploreResult>();
    result->m_iIndex = index;
    result->m_iCharID = treasure->GetRewardData().rewardID();
    return result;
}

std::shared_ptr<IUnitInstance> ExploreResult::TryRecruitFree() {
    const auto character = Unit::GetCharacterData(m_iCharID);
    if (m_bRecruit || m_iRemainRecruit <= 0 || !character) return nullptr;

    const bool agrees = character->scoutRate() > Random::Value();
    auto unit = agrees ? AddToRoom() : nullptr;
    if (agrees && !unit) return nullptr;

    --m_iRemainRecruit;
    m_bRecruit = agrees;
    onChanged.Call(shared_from_this());
    return unit;
}

std::shared_ptr<IUnitInstance> ExploreResult::TryRecruitPrice() {
    const auto character = Unit::GetCharacterData(m_iCharID);
    if (m_bRecruit || !character) return nullptr;

    const CurrencyAmount price{CURRENCY::GEM, character->scoutPrice()};
    if (!UserManager::HasEnoughPrice(price, true)) return nullptr;
    auto unit = AddToRoom();
    if (!unit) return nullptr;

    UserManager::ApplyPrice(price, "탐색즉시영입");
    m_bRecruit = true;
    onChanged.Call(shared_from_this());
    return unit;
}

std::shared_ptr<IUnitInstance> ExploreResult::AddToRoom() const {
    return UserManager::AddUserUnit(m_iCharID, DataHooks::randomUnitGenPosition());
}

} // namespace halvek
