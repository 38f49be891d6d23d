#include "game/meta/mission/unit_collection_save.h"

#include "game/data/tables/halvek_evolve_price.h"
#include "game/data/units/unit.h"

namespace halvek {

void UnitCollectionSave::Describe(Fields<UnitCollectionSave>& fields) {
    DescribeShared(fields);
    HALVEK_FIELDS(fields, m_eType, m_iRewardGoalCount);
}

std::shared_ptr<UnitCollectionSave> UnitCollectionSave::Create(int newID, TYPE argType) {
    const auto record = MissionSave::Create(newID, GetStartingGoal(argType));
    record->m_eType = argType;
    return record;
}

int UnitCollectionSave::GetStartingGoal(TYPE argType) {
    constexpr int kFirstGrade = 1;
    switch (argType) {
        case TYPE::LEVEL_UP: return LEVELUP_REWARD_INTERVAL;
        case TYPE::EVOLVE: return kFirstGrade + EVOLVE_REWARD_INTERVAL;
        default: return 0;
    }
}

bool UnitCollectionSave::IsMaxStep(int argCharID, TYPE argType, int argGoalCount) {
    if (argType == TYPE::EVOLVE) return argGoalCount >= HalvekEvolvePrice::MAX_EVOLVE_GRADE();
    const auto row = Unit::GetCharacterData(argCharID);
    return argType != TYPE::LEVEL_UP || !row || argGoalCount >= row->maxLevel();
}

bool UnitCollectionSave::NextStep(int argGoalCount) {
    if (!isComplete()) return false;
    m_iRewardGoalCount = m_iGoalCount;
    SetGoal(argGoalCount);
    return true;
}

bool UnitCollectionSave::NextStep() {
    switch (m_eType) {
        case TYPE::LEVEL_UP: return NextStep(m_iGoalCount + LEVELUP_REWARD_INTERVAL);
        case TYPE::EVOLVE: return NextStep(m_iGoalCount + EVOLVE_REWARD_INTERVAL);
        default: return false;
    }
}

} // namespace halvek
