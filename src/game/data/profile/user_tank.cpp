/*
 * Creates owned tanks for known IDs only and works out their hit points from the table row and
 * level at each call, so nothing derived is stored; a missing row gives 0.
 */
#include "game/data/profile/user_tank.h"

#include "foundation/util/debug.h"
#include "game/data/tables/halvek_tank.h"

namespace halvek {

void UserTank::Describe(Fields<UserTank>& fields) {
    HALVEK_FIELDS(fields, m_iTankID, m_iLevel);
}

std::shared_ptr<UserTank> UserTank::CreateTank(int tankId) {
    if (HalvekTank::GetData(tankId)) return std::make_shared<UserTank>(tankId);
    DebugEmpty::LogErrorFormat("UserTank.CreateTank({0}) is failed! - not exist tank ID", tankId);
    return nullptr;
}

float UserTank::hitPoint() const {
    const auto row = HalvekTank::GetData(m_iTankID);
    return row ? row->GetLevelHP(m_iLevel) : 0.0f;
}

} // namespace halvek
